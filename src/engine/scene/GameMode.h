#pragma once

#include "engine/scene/Info.h"

namespace engine
{

enum class MatchState
{
    WaitingToStart,
    InProgress,
    Ended,
};

// The second actor of every map. Its match runs from begin play to end play.
class AGameMode : public AInfo
{
    DECLARE_CLASS(AInfo)

    explicit AGameMode(const FObjectInitializer& initializer = FObjectInitializer::Get());

    static void Reflect(ClassBuilder<AGameMode>& type);

    MatchState GetMatchState() const { return m_matchState; }

    void BeginPlay() override;
    void Tick(float DeltaSeconds) override; // Starts a match that is waiting.
    void EndPlay(EEndPlayReason reason) override;

    virtual void StartMatch(); // Only one that is waiting to start.
    virtual void EndMatch();   // Only one that is in progress.
    virtual void Reset();      // Back to waiting.

private:
    MatchState m_matchState = MatchState::WaitingToStart;
};

} // namespace engine
