#include "pellmoor/gamemode/MainGameMode.h"

#include "engine/content/ObjectFinder.h"
#include "engine/core/FileLayer.h"
#include "engine/core/Paths.h"
#include "engine/object/ClassBuilder.h"

namespace pellmoor
{
namespace
{

const BlueprintRegistry* g_publishedRegistry = nullptr;

// Depth first: a folder's files come where the walk meets the folder.
void CollectFiles(const FString& folder, TArray<FString>& files)
{
    PlatformFile().VisitDirectoryEntries(folder, [&files](const FString& path, bool isDirectory) {
        if (isDirectory)
            CollectFiles(path, files);
        else
            files.push_back(StandardFileName(path));
    });
}

} // namespace

DEFINE_CLASS(AMainGameMode)

void AMainGameMode::Reflect(ClassBuilder<AMainGameMode>& type)
{
    type.Attributes(ClassFlags::Exported);
    type.ConfigName("Game");
}

AMainGameMode::AMainGameMode() : Super(FObjectInitializer::Get())
{
    ScanBlueprints();
}

AMainGameMode::~AMainGameMode()
{
    if (g_publishedRegistry == &m_blueprints)
        g_publishedRegistry = nullptr;
}

void AMainGameMode::ScanBlueprints()
{
    const FString contentDirectory = GameContentDirectory();
    TArray<FString> files;
    CollectFiles(contentDirectory + u"Blueprints/", files);

    for (const FString& file : files)
    {
        const FString name = RemoveSuffixIgnoringCase(PathLastComponent(file), u".uasset");
        const FString path = PathDirectoryPart(file) + u'/' + name;

        // Cut by length and not by searching for "Blueprints", which a folder further up may have in its name.
        const FObjectFinder<UBlueprint> finder(u"/Game/" + path.substr(contentDirectory.size()));
        if (finder.Object)
            m_blueprints[FName(name)] = finder.Object; // Of several with one name, the last wins.
    }
    g_publishedRegistry = &m_blueprints;
}

const BlueprintRegistry* GetBlueprintRegistry()
{
    return g_publishedRegistry;
}

UBlueprint* FindBlueprint(FName name)
{
    const BlueprintRegistry* registry = GetBlueprintRegistry();
    if (!registry)
        return nullptr;
    const auto found = registry->find(name);
    return found == registry->end() ? nullptr : found->second;
}

} // namespace pellmoor
