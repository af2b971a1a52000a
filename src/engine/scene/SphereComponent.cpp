/*
 * Ties a component to a body in the world's physics. The component registers itself when it joins
 * its actor; PlaceBody then copies its place, size and collision setting into the body, and
 * FollowBody brings the body's new location back.
 */
#include "engine/scene/SphereComponent.h"

#include "engine/object/ClassBuilder.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine
{

DEFINE_CLASS(USphereComponent)

void USphereComponent::Reflect(ClassBuilder<USphereComponent>& type)
{
    // The member pointer is captured by value, so one helper can expose any float of the private
    // body.
    const auto bodyProperty = [&type](FName name, float SphereBody::*member) {
        type.Accessors(
            name, [member](const USphereComponent& sphere) { return sphere.m_body.*member; },
            [member](USphereComponent& sphere, float value) { sphere.m_body.*member = value; });
    };
    type.PrivateProperty("SphereRadius", &USphereComponent::m_radius);
    bodyProperty("Mass", &SphereBody::mass);
    bodyProperty("LinearDamping", &SphereBody::damping);
}

void USphereComponent::SetPhysicsLinearVelocity(const FVector& velocity)
{
    if (m_body.IsSimulated() && IsFinite(velocity))
        m_body.velocity = velocity;
}

void USphereComponent::AddForce(const FVector& force)
{
    // Adds to what is there, so several forces before a step sum up.
    if (m_body.IsSimulated() && IsFinite(force))
        m_body.force += force;
}

void USphereComponent::OnAddedToActor()
{
    // The owner must already have its world, which is used here without a check.
    ComponentWorld()->AddSphere(*this);
}

void USphereComponent::PlaceBody()
{
    // Absolute values let a mirrored scale count by its size: radius 50 with scale (1, -3, 2)
    // gives 150.
    const FVector scale = glm::abs(K2_GetComponentToWorld().scale);
    m_body.location = K2_GetComponentLocation();
    m_body.radius = std::abs(m_radius) * std::max({scale.x, scale.y, scale.z});
    m_body.collides = GetOwner()->IsCollisionEnabled();
}

void USphereComponent::FollowBody()
{
    // A sphere that is not simulated stays where its owner put it.
    if (m_body.IsSimulated())
        K2_SetWorldLocation(m_body.location);
}

} // namespace engine
