/*
 * Gathers the engine's counters, messages, render targets and actors into one JSON object and
 * returns it as text. Small helpers each turn one vector, object, component or actor into a JSON
 * value, and MakeReport places the results under their keys. The JSON type keeps keys in the order
 * they are inserted, so the order of the statements is the order of the output.
 */
#include "engine/runtime/Report.h"

#include "engine/assets/TextureRenderTarget2D.h"
#include "engine/object/Class.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SphereComponent.h"
#include "engine/scene/StaticMeshComponent.h"

#include <nlohmann/json.hpp>

namespace engine
{
namespace
{

// Floats are widened to doubles, so that they read back exactly in either precision.
using Json = nlohmann::ordered_json;

Json ToJson(const FVector& vector)
{
    return {vector.x, vector.y, vector.z};
}

Json Identify(const UObject& object)
{
    // Each inner pair starts with a string, so the library reads the outer braces as an object and
    // not as an array of arrays.
    return {{"name", object.GetName().Text()}, {"class", object.GetClass()->GetName().Text()}};
}

void AddPose(Json& entry, const Transform& transform)
{
    const FRotator rotation = QuatToRotator(transform.rotation);
    entry["location"] = ToJson(transform.location);
    entry["rotation"] = {rotation.pitch, rotation.yaw, rotation.roll};
}

// The three casts are tested independently, so one component can pass several: a sphere gets both
// its pose and its velocity.
Json DescribeComponent(UActorComponent& component)
{
    Json entry = Identify(component);
    if (const auto* scene = Cast<USceneComponent>(&component))
        AddPose(entry, scene->K2_GetComponentToWorld());
    if (const auto* sphere = Cast<USphereComponent>(&component))
        entry["velocity"] = ToJson(sphere->GetComponentVelocity());
    // A mesh component without a mesh still gets the key, with null as its value. The path is that
    // of the mesh's outer, not of the mesh itself.
    if (const auto* shown = Cast<UStaticMeshComponent>(&component))
        entry["mesh"] = shown->GetStaticMesh() ? Json(shown->GetStaticMesh()->GetOuter()->GetPathName()) : Json();
    return entry;
}

Json DescribeActor(const AActor& actor)
{
    // Without a root component the actor is reported with a default transform.
    const Transform transform = actor.RootComponent() ? actor.RootComponent()->K2_GetComponentToWorld() : Transform();
    Json entry = Identify(actor);
    AddPose(entry, transform);
    entry["scale"] = ToJson(transform.scale);
    // Set to an array up front, so that an actor without components gives [] and not null.
    entry["components"] = Json::array();
    for (const std::unique_ptr<UActorComponent>& component : actor.Components())
        entry["components"].push_back(DescribeComponent(*component));
    return entry;
}

Json DescribeRenderTargets(Engine& game)
{
    Json targets = Json::object();
    for (const UPackage* package : UPackage::All())
    {
        if (const auto* target = Cast<UTextureRenderTarget2D>(package->FindAsset()))
        {
            const LinearColor texel = game.ReadFirstTexel(target->RenderTargetResource()->renderTargetTexture);
            // Keyed by package path; packages whose asset is no render target leave no entry.
            targets[package->GetPathName()] = {texel.R, texel.G, texel.B, texel.A};
        }
    }
    return targets;
}

} // namespace

std::string MakeReport(Engine& game)
{
    Json report;
    report["frames"] = game.FramesPlayed();
    // The key is the variable's own name, so renaming the variable changes the report.
    report[game.ResolutionVariable().Name()] = game.ResolutionVariable().Get();
    report["messages"] = Json::array();
    for (const OnScreenMessages::Message& message : game.Messages().List())
        report["messages"].push_back(ToUtf8(message.text));
    report["renderTargets"] = DescribeRenderTargets(game);
    report["actors"] = Json::array();
    for (const std::unique_ptr<AActor>& actor : game.GetWorld().Actors())
        report["actors"].push_back(DescribeActor(*actor));
    // Without an indent argument dump() puts everything on one line, and it writes a number that
    // is not finite as null.
    return report.dump() + '\n';
}

} // namespace engine
