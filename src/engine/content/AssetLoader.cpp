/*
 * Turns an asset path into a loaded object. LoadAsset checks the path and looks for a package that
 * already has the asset; failing that, ReadAsset finds and parses the file, lets its "type" choose
 * a class and reader from kAssetTypes, and adds the filled object to its package. Reading one
 * asset may load others, so ReadAsset can nest, and Loading keeps the stack of paths that are
 * being read.
 */
#include "engine/content/AssetLoader.h"

#include "engine/content/AssetReaders.h"
#include "engine/content/Blueprint.h"
#include "engine/content/Map.h"
#include "engine/core/FileLayer.h"
#include "engine/core/Paths.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace engine
{
namespace
{

constexpr std::string_view kRoot = "/Game/";

// An asset's "type" is the registered name of its class.
struct AssetType
{
    UClass* (*type)();
    void (*read)(UObject& asset, const ContentNode& file);
};

// The lambda captures nothing and so converts to a plain function pointer. Its cast holds because
// ReadAsset creates the object from the class in the same entry.
template <class T>
constexpr AssetType kAssetType = {&T::StaticClass,
                                  [](UObject& asset, const ContentNode& file) { Read(static_cast<T&>(asset), file); }};

constexpr std::array kAssetTypes = {kAssetType<UBlueprint>,  kAssetType<UMap>,
                                    kAssetType<UCurveFloat>, kAssetType<UCurveVector>,
                                    kAssetType<UStaticMesh>, kAssetType<UTextureRenderTarget2D>};

// Marks an asset as being read, for as long as it is.
class Loading
{
public:
    // Both checks come before the push, because a constructor that throws gets no destructor call
    // to take the path off again.
    Loading(const std::string& path, const std::string& fileName)
    {
        if (std::ranges::count(s_paths, path) > 0)
            throw ContentError(fmt::format("{}: a cycle of parents or references leads back to this file", fileName));
        if (s_paths.size() == kMaxDepth)
            throw ContentError(fmt::format("{}: a chain of more than {} files leads here", fileName, kMaxDepth));
        s_paths.push_back(path);
    }

    ~Loading() { s_paths.pop_back(); }

private:
    static constexpr size_t kMaxDepth = 256;
    // Shared by all nested loads. They end in the reverse order of their start, so pop_back
    // removes the right path.
    static inline TArray<std::string> s_paths;
};

// A dot would begin an object's name and an apostrophe would quote a class's; the ban on dots also rules out "..".
void CheckPath(const std::string& path)
{
    // The length is given because the NUL at the end is one of the forbidden characters and would
    // otherwise end the text.
    constexpr std::string_view kForbidden(".'\\\0", 4);
    if (!path.starts_with(kRoot) || path.ends_with('/') || path.find("//") != std::string::npos ||
        path.find_first_of(kForbidden) != std::string::npos)
        throw ContentError(fmt::format("\"{}\" is no asset path: one is like /Game/Folder/Name, without dots, "
                                       "apostrophes or backslashes",
                                       path));
}

// Tries the extension's 64 spellings, the usual one first: unlike a listing, that costs the same in a folder of any
// size.
std::string FindFile(const std::string& path)
{
    constexpr std::string_view kLower = "uasset";
    constexpr std::string_view kUpper = "UASSET";
    // "/Game/A/B" becomes "Content/A/B." here.
    const std::string stem = "Content/" + path.substr(kRoot.size()) + '.';
    for (uint32 capitals = 0; capitals < 1U << kLower.size(); ++capitals)
    {
        std::string fileName = stem;
        // Bit i of the counter makes letter i a capital: 0 gives "uasset", 1 "Uasset" and 63
        // "UASSET".
        for (size_t i = 0; i < kLower.size(); ++i)
            fileName += (capitals >> i & 1U) != 0 ? kUpper[i] : kLower[i];
        if (PlatformFile().FileExists(GameDirectory() + FromUtf8(fileName)))
            return fileName;
    }
    throw ContentError(fmt::format("{}{}: no such file for {} in the game directory {}", stem, kLower, path,
                                   PlatformFile().MountedDirectory().string()));
}

const AssetType& TypeOf(const ContentNode& file)
{
    const std::string name = file["type"].AsText();
    for (const AssetType& assetType : kAssetTypes)
    {
        if (assetType.type()->GetName().Text() == name)
            return assetType;
    }
    file["type"].Fail(fmt::format("no such type of asset: \"{}\"", name));
}

void CheckClass(const std::string& where, const UClass& actual, const UClass& expected)
{
    if (!actual.IsChildOf(&expected))
        throw ContentError(
            fmt::format("{}: is a {}, not a {}", where, actual.GetName().Text(), expected.GetName().Text()));
}

UObject& ReadAsset(const std::string& path, const UClass& expected)
{
    const std::string fileName = FindFile(path);
    const Loading loading(path, fileName);
    const std::optional<std::string> text = PlatformFile().ReadFile(GameDirectory() + FromUtf8(fileName));
    // A file that was found can still fail to be read.
    if (!text)
        throw ContentError(fmt::format("{}: cannot be read", fileName));

    const ContentNode file = ContentNode::Parse(*text, fileName);
    const AssetType& assetType = TypeOf(file);
    // Done before the package and object are made, so a file of the wrong type creates neither.
    CheckClass(file["type"].Where(), *assetType.type(), expected);

    UPackage& package = UPackage::FindOrCreate(FName(path));
    const FName name(PathLastComponent(FromUtf8(path)));
    std::unique_ptr<UObject> asset = CreateObject(assetType.type()->Template(), &package, name);
    assetType.read(*asset, file);
    // The package receives the asset only once it is filled. If the reader throws, the unique_ptr
    // destroys the asset, and a later call reads the file again.
    return package.Add(std::move(asset));
}

} // namespace

UObject& LoadAsset(const std::string& path, const UClass& expected)
{
    CheckPath(path);
    const auto* package = Cast<UPackage>(StaticFindObjectFast(nullptr, FName(path)));
    // ReadAsset makes the package before it adds the asset, so a package found here may still lack
    // one. In a cycle that leads to ReadAsset again, where Loading refuses the path.
    UObject* loaded = package ? package->FindAsset() : nullptr;
    if (!loaded)
        return ReadAsset(path, expected);
    CheckClass(path, *loaded->GetClass(), expected);
    return *loaded;
}

bool IsAssetClass(const UClass& type)
{
    return std::ranges::any_of(kAssetTypes, [&](const AssetType& assetType) { return assetType.type() == &type; });
}

} // namespace engine
