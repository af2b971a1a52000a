/*
 * Brings the process to the point where native classes exist and content can be read.
 * PreInitialise sets up the thread and the descriptors, mounts the game directory, then queues the
 * engine's classes and builds them in one go.
 */
#include "engine/runtime/StartUp.h"

#include "engine/assets/CurveFloat.h"
#include "engine/assets/CurveVector.h"
#include "engine/assets/TextureRenderTarget2D.h"
#include "engine/content/Blueprint.h"
#include "engine/content/Map.h"
#include "engine/core/FileLayer.h"
#include "engine/core/GameThread.h"
#include "engine/core/Posix.h"
#include "engine/object/BlueprintFunctionLibrary.h"
#include "engine/object/ClassRegistration.h"
#include "engine/runtime/GameUserSettings.h"
#include "engine/scene/GameMode.h"
#include "engine/scene/SphereComponent.h"
#include "engine/scene/SplineComponent.h"
#include "engine/scene/StaticMeshComponent.h"
#include "engine/scene/WorldSettings.h"

namespace engine
{
namespace
{

// A class brings its bases with it.
void DeferEngineClasses()
{
    DeferClasses<UClass, UPackage, UFunction, UBlueprintFunctionLibrary>();
    DeferClasses<UBoolProperty, UIntProperty, UUInt32Property, UFloatProperty, UNameProperty, UStrProperty,
                 UStructProperty, UObjectProperty, UArrayProperty>();
    DeferClasses<UCurveFloat, UCurveVector, UStaticMesh, UTextureRenderTarget2D, UBlueprint, UMap>();
    // Bases are left out on purpose: USphereComponent brings USceneComponent and UActorComponent,
    // and AGameMode brings AInfo and AActor.
    DeferClasses<USphereComponent, USplineComponent, UStaticMeshComponent, AGameMode, AWorldSettings>();
    DeferClasses<APlayerController, ULocalPlayer, UGameViewportClient, UGameUserSettings>();
}

} // namespace

void PreInitialise(const std::filesystem::path& gameDirectory)
{
    ClaimGameThread();
    ReserveStandardDescriptors();
    SurviveFailedWrites();
    // Must come before the classes are processed, because constructors of default objects may load
    // content.
    PlatformFile().Mount(gameDirectory);
    DeferEngineClasses();
    // Works on what has been deferred so far, so it has to follow the call above.
    ProcessNewlyRegisteredClasses();
}

} // namespace engine
