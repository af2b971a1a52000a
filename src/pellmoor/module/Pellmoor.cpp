/*
 * Defines the module's name and script package, and registers the module and its reflected classes
 * during static initialisation, before main code asks for them.
 */
#include "pellmoor/module/Pellmoor.h"

#include "engine/object/ClassRegistration.h"
#include "engine/object/Module.h"
#include "pellmoor/flocking/FlockingHost.h"
#include "pellmoor/gamemode/MainGameMode.h"
#include "pellmoor/settings/GameSettings.h"
#include "pellmoor/settings/InterruptionHandler.h"
#include "pellmoor/settings/SettingsLibrary.h"
#include "pellmoor/settings/TestResolution.h"
#include "pellmoor/tracking/WriteTextToFile.h"
#include "pellmoor/world/Ooze.h"
#include "pellmoor/world/RockBridgeActor.h"
#include "pellmoor/world/RockForRockBridge.h"
#include "pellmoor/world/SplineFollower.h"

namespace pellmoor
{

const char16_t InternalGameName[64] = u"Pellmoor";
// Initialised at compile time, so it is ready for any static initialiser in any file, whatever
// their order.
constinit ScriptPackage g_scriptPackage("/Script/Pellmoor");

namespace
{

// Both in this one file, because static initialisation has an order only within a file.
const StaticModuleRegistrant g_module("Pellmoor", &DefaultGameModule);
// A new reflected class has to be added to this list. VideoModeSettings is absent on purpose:
// reflection knows only the two classes derived from it.
const StaticClassRegistrant<AGameSettings2, AGameSettings, AMainGameMode, AOoze, ARockBridgeActor, ATestResolution,
                            UFlockingHost, UInterruptionHandler, URockForRockBridge, USettingsLibrary, USplineFollower,
                            UWriteTextToFile>
    g_classes;

} // namespace
} // namespace pellmoor
