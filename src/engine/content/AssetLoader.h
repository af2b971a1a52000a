#pragma once

#include "engine/content/ContentError.h"
#include "engine/object/Object.h"

namespace engine
{

// Gives the asset "/Game/A/B" from the file Content/A/B.uasset, the extension in any letter case, after loading what
// it refers to. An asset is read once and stays until the process ends; one that fails leaves nothing of itself behind.
// Throws ContentError, also when the asset is not of the expected class.
UObject& LoadAsset(const std::string& path, const UClass& expected);

template <class T>
T& LoadAsset(const std::string& path)
{
    return static_cast<T&>(LoadAsset(path, *T::StaticClass()));
}

// Whether assets of some type are objects of just this class.
bool IsAssetClass(const UClass& type);

} // namespace engine
