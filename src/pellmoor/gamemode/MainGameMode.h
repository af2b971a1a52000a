#pragma once

#include "engine/content/Blueprint.h"
#include "engine/scene/GameMode.h"
#include "pellmoor/module/Pellmoor.h"

namespace pellmoor
{

// By the base name of the asset's file. No entry is none.
using BlueprintRegistry = TMap<FName, UBlueprint*>;

// Every construction, the default object's at start-up included, loads all Blueprints below Content/Blueprints/ and
// publishes them as the registry. So there is one before any map loads, whichever game mode that map has.
class AMainGameMode : public AGameMode
{
    DECLARE_CLASS(AGameMode)

    AMainGameMode();
    ~AMainGameMode() override;

    static void Reflect(ClassBuilder<AMainGameMode>& type);

    // Neither passes on to the base: no ReceiveTick, no check of the match, no way back to waiting.
    void Tick(float /*DeltaSeconds*/) override {}
    void Reset() override {}

    void StartMatch() override { Super::StartMatch(); }
    void EndMatch() override { Super::EndMatch(); }

private:
    void ScanBlueprints();

    BlueprintRegistry m_blueprints;
};

// That of the game mode constructed last. None once that one is destroyed: an older one does not take over.
const BlueprintRegistry* GetBlueprintRegistry();

// None when the name has no entry, or there is no registry. One hash lookup.
UBlueprint* FindBlueprint(FName name);

} // namespace pellmoor
