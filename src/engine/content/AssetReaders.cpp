/*
 * Fills curves, meshes and render targets from parsed asset files. Each Read first refuses unknown
 * keys, then converts values through ContentNode, so that a fault names its file and key. The two
 * curves share ReadKeys, while a mesh also reads a second file, its OBJ source.
 */
#include "engine/content/AssetReaders.h"

#include "engine/core/FileLayer.h"
#include "engine/core/Paths.h"

#include <fmt/core.h>

namespace engine
{
namespace
{

template <class T>
CurveKeys<T> ReadKeys(const ContentNode& file)
{
    file.AllowOnly({"type", "keys"});
    CurveKeys<T> keys;
    for (const ContentNode& key : file["keys"].Elements())
    {
        const TArray<ContentNode> timeAndValue = key.Elements(2);
        const auto time = timeAndValue[0].As<float>();
        // Sample searches the keys by halves and needs them in order. Equal times pass, since they
        // make a step.
        if (!keys.empty() && time < keys.back().time)
            key.Fail("out of order: earlier than the key before it");
        keys.push_back({time, timeAndValue[1].As<T>()});
    }
    if (keys.empty())
        file["keys"].Fail("a curve needs at least one key");
    return keys;
}

int32 ReadSide(const ContentNode& node)
{
    const auto texels = node.As<int32>();
    if (texels < 1 || texels > UTextureRenderTarget2D::kLargestSide)
        node.Fail(fmt::format("expected from 1 to {} texels", UTextureRenderTarget2D::kLargestSide));
    return texels;
}

LinearColor ReadColor(const ContentNode& node)
{
    const TArray<ContentNode> channels = node.Elements(4);
    return {channels[0].As<float>(), channels[1].As<float>(), channels[2].As<float>(), channels[3].As<float>()};
}

} // namespace

void Read(UCurveFloat& curve, const ContentNode& file)
{
    curve.Keys = ReadKeys<float>(file);
}

void Read(UCurveVector& curve, const ContentNode& file)
{
    curve.Keys = ReadKeys<FVector>(file);
}

void Read(UStaticMesh& mesh, const ContentNode& file)
{
    file.AllowOnly({"type", "source", "color"});
    // Light grey unless the file gives a colour.
    const FVector color = file.Optional<FVector>("color").value_or(FVector(0.8f));

    const ContentNode source = file["source"];
    const auto name = source.As<FString>();
    // The name must equal its own last component, which refuses one with a folder, such as
    // "parts/cube.obj".
    if (name != PathLastComponent(name) || !PathStaysInside(name))
        source.Fail("expected the name of a file beside this one");

    // For Content/Meshes/Cube.uasset and the source "cube.obj" this is Content/Meshes/cube.obj.
    const FString path = PathDirectoryPart(FromUtf8(file.FileName())) + u'/' + name;
    const std::optional<std::string> text = PlatformFile().ReadFile(GameDirectory() + path);
    try
    {
        // Thrown as a ValueError so that the handler below reports an unreadable file just as it
        // does a malformed one: at the "source" key, with the path.
        if (!text)
            throw ValueError("cannot be read");
        mesh.Build(*text, color);
    }
    catch (const ValueError& error)
    {
        source.Fail(fmt::format("{}: {}", ToUtf8(path), error.what()));
    }
}

void Read(UTextureRenderTarget2D& target, const ContentNode& file)
{
    file.AllowOnly({"type", "size", "fill"});
    const TArray<ContentNode> sides = file["size"].Elements(2);
    const IntPoint size{ReadSide(sides[0]), ReadSide(sides[1])};
    const std::optional<ContentNode> fill = file.Find("fill");
    target.CreateResource(size, fill ? ReadColor(*fill) : LinearColor{});
}

} // namespace engine
