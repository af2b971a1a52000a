#pragma once

#include "engine/physics/SphereBody.h"
#include "engine/scene/SceneComponent.h"

namespace engine
{

// A physics body. With a positive mass it is simulated, and each step moves the component to where the body went.
class USphereComponent : public USceneComponent
{
    DECLARE_CLASS(USceneComponent)

    static void Reflect(ClassBuilder<USphereComponent>& type);

    float GetMass() const { return m_body.mass; }
    const FVector& GetComponentVelocity() const { return m_body.velocity; }

    // Both ignore a vector that is not finite, and do nothing for a sphere that is not simulated.
    void SetPhysicsLinearVelocity(const FVector& velocity);
    void AddForce(const FVector& force); // Acts for the next step only.

    void OnAddedToActor() override;

    // For the world, around its physics step.
    SphereBody& Body() { return m_body; }
    void PlaceBody();
    void FollowBody();

private:
    SphereBody m_body;
    float m_radius = 50.0f; // Before scaling by the largest component of the world scale.
};

} // namespace engine
