#pragma once

#include "engine/object/Object.h"

namespace engine
{

// Logs that the constructor which is running did not find an asset, and adds that to the collected messages.
void ReportFailedFind(const FString& path);

// What constructors have reported since the process began, each line ending in a newline.
const std::string& DefaultPropertyMessages();

// See FObjectFinder.
UObject* FindForConstructor(const FString& path, const UClass& expected);

// Loads an asset on behalf of a constructor, and serves only while one runs.
template <class T>
struct FObjectFinder
{
    explicit FObjectFinder(const FString& path) : Object(static_cast<T*>(FindForConstructor(path, *T::StaticClass())))
    {
    }

    // Stays until the process ends. None when it did not load: that has been reported, with the reason in the log.
    T* const Object;
};

} // namespace engine
