/*
 * Drives a match through waiting, in progress and ended along with the actor's own play.
 * StartMatch and EndMatch each check the state first, so a repeated call changes nothing.
 */
#include "engine/scene/GameMode.h"

#include "engine/object/ClassBuilder.h"

namespace engine
{

DEFINE_CLASS(AGameMode)

void AGameMode::Reflect(ClassBuilder<AGameMode>& type)
{
    type.Attributes(ClassFlags::Config | ClassFlags::Transient);
    type.ConfigName("Game");
}

AGameMode::AGameMode(const FObjectInitializer& initializer) : Super(initializer)
{
    // The AInfo constructor has already turned ticking off; this has to come after it.
    PrimaryActorTick.bCanEverTick = true;
}

void AGameMode::BeginPlay()
{
    Super::BeginPlay();
    StartMatch();
}

void AGameMode::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    // Picks up a match that was Reset during play, at the next tick.
    if (m_matchState == MatchState::WaitingToStart)
        StartMatch();
}

void AGameMode::EndPlay(EEndPlayReason reason)
{
    // Comes first, so that the end event finds the match already ended.
    EndMatch();
    Super::EndPlay(reason);
}

void AGameMode::StartMatch()
{
    if (m_matchState == MatchState::WaitingToStart)
        m_matchState = MatchState::InProgress;
}

void AGameMode::EndMatch()
{
    if (m_matchState == MatchState::InProgress)
        m_matchState = MatchState::Ended;
}

void AGameMode::Reset()
{
    m_matchState = MatchState::WaitingToStart;
}

} // namespace engine
