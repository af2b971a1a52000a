#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/scene/SplinePath.h"

namespace engine
{

// The game asks for no other.
enum class ESplineCoordinateSpace
{
    World,
};

// A path that moves with its actor. Distances are arc lengths in world units; see SplinePath for the odd cases.
class USplineComponent : public USceneComponent
{
    DECLARE_CLASS(USceneComponent)

    static void Reflect(ClassBuilder<USplineComponent>& type);

    // In component space. Setting either measures the path anew.
    const TArray<FVector>& Points() const { return m_points; }
    void SetPoints(TArray<FVector> points);
    bool IsClosedLoop() const { return m_closedLoop; }
    void SetClosedLoop(bool closedLoop);

    float GetSplineLength() const { return m_path.Length(); }
    FVector GetLocationAtDistanceAlongSpline(float distance, ESplineCoordinateSpace space) const;

    // The heading of the tangent, with roll 0.
    FRotator GetRotationAtDistanceAlongSpline(float distance, ESplineCoordinateSpace space) const;

private:
    void OnWorldScaleChanged() override { Measure(); }
    void Measure();

    TArray<FVector> m_points;
    bool m_closedLoop = false;
    SplinePath m_path;
};

} // namespace engine
