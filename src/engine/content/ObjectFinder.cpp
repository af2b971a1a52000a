/*
 * Loads assets for running constructors and turns a ContentError into log entries, a collected
 * message and a null result.
 */
#include "engine/content/ObjectFinder.h"

#include "engine/content/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/object/Class.h"

namespace engine
{
namespace
{

std::string g_messages;

} // namespace

void ReportFailedFind(const FString& path)
{
    // Taken from the construction in progress, so this must be called while a constructor runs.
    const FName type = FObjectInitializer::Get().Class->GetName();
    const std::string message = fmt::format("CDO Constructor ({}): Failed to find {}\n", type.Text(), ToUtf8(path));
    LogError("{}", message);
    g_messages += message;
}

const std::string& DefaultPropertyMessages()
{
    return g_messages;
}

UObject* FindForConstructor(const FString& path, const UClass& expected)
{
    try
    {
        return &LoadAsset(ToUtf8(path), expected);
    }
    catch (const ContentError& error)
    {
        // The reason goes to the log alone; the collected message has just the class and the path.
        LogError("{}", error.what());
        ReportFailedFind(path);
        return nullptr;
    }
}

} // namespace engine
