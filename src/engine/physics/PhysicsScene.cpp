#include "engine/physics/PhysicsScene.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <deque>

namespace engine
{
namespace
{

// Far beyond any game's numbers, yet small enough that the solver's products of them stay finite.
constexpr float kLargest = 1e12f;
constexpr float kLargestRadius = 1e5f; // Bullet switches off for good a body much larger than this.

// False for a vector that is not a number.
bool IsReasonable(const FVector& vector)
{
    return std::abs(vector.x) <= kLargest && std::abs(vector.y) <= kLargest && std::abs(vector.z) <= kLargest;
}

btVector3 ToBullet(const FVector& vector)
{
    return {vector.x, vector.y, vector.z};
}

FVector FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

// Bullet's copy of one SphereBody.
class Proxy
{
public:
    explicit Proxy(SphereBody& body) : m_body(body)
    {
        m_rigidBody.setAngularFactor(0.0f);
        m_rigidBody.setFriction(0.0f);
        m_rigidBody.forceActivationState(DISABLE_DEACTIVATION);
    }

    void BeforeStep(btDiscreteDynamicsWorld& world, float seconds)
    {
        const Role role = CurrentRole();
        if (role != m_role && m_role.takesPart)
            world.removeRigidBody(&m_rigidBody);
        if (role.takesPart)
            CopyIn(seconds);
        if (role != m_role && role.takesPart)
            world.addRigidBody(&m_rigidBody, role.simulated ? kMoving : kStill, CollisionMask(role));
        m_role = role;
    }

    void AfterStep()
    {
        m_body.force = kZeroVector;
        if (!m_role.takesPart || !m_role.simulated)
            return;

        const FVector location = FromBullet(m_rigidBody.getWorldTransform().getOrigin());
        const FVector velocity = FromBullet(m_rigidBody.getLinearVelocity());
        const bool sound = IsFinite(location) && IsFinite(velocity);
        m_body.location = sound ? location : m_body.location;
        m_body.velocity = sound ? velocity : kZeroVector;
    }

private:
    static constexpr int kMoving = btBroadphaseProxy::DefaultFilter;
    static constexpr int kStill = btBroadphaseProxy::StaticFilter;

    // What Bullet only learns when a body enters the world.
    struct Role
    {
        bool takesPart = false;
        bool simulated = false;
        bool collides = false;

        bool operator==(const Role&) const = default;
    };

    static int CollisionMask(const Role& role)
    {
        if (!role.collides)
            return 0;
        return role.simulated ? kMoving | kStill : kMoving;
    }

    Role CurrentRole() const
    {
        const bool takesPart = IsReasonable(m_body.location) && m_body.radius <= kLargestRadius;
        return {takesPart, m_body.IsSimulated(), m_body.collides};
    }

    void CopyIn(float seconds)
    {
        const float mass = m_body.IsSimulated() ? std::clamp(m_body.mass, 1.0f / kLargest, kLargest) : 0.0f;
        m_shape.setUnscaledRadius(m_body.radius);
        m_rigidBody.setMassProps(mass, ToBullet(kZeroVector));
        m_rigidBody.setWorldTransform(btTransform(btMatrix3x3::getIdentity(), ToBullet(m_body.location)));
        if (!m_body.IsSimulated())
            return;

        m_rigidBody.setDamping(m_body.damping, 0.0f);
        m_rigidBody.setLinearVelocity(ToBullet(IsReasonable(m_body.velocity) ? m_body.velocity : kZeroVector));
        if (IsReasonable(m_body.force / mass * seconds))
            m_rigidBody.applyCentralForce(ToBullet(m_body.force));
    }

    SphereBody& m_body;
    Role m_role;
    btSphereShape m_shape{1.0f};
    btRigidBody m_rigidBody{0.0f, nullptr, &m_shape};
};

// The default pools are sized for thousands of contacts up front; beyond its pools Bullet allocates as it goes.
btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

struct RemoveEveryPair : btOverlapCallback
{
    bool processOverlap(btBroadphasePair& /*pair*/) override { return true; }
};

} // namespace

struct PhysicsScene::Simulation
{
    std::deque<Proxy> proxies; // First, so that they outlive the world that points at them.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsScene::PhysicsScene() : m_simulation(std::make_unique<Simulation>())
{
    m_simulation->world.setGravity(ToBullet(kZeroVector));
    m_simulation->world.getDispatchInfo().m_useContinuous = false;
}

PhysicsScene::~PhysicsScene()
{
    // Left to itself, the world would search all pairs once for each body that it lets go.
    RemoveEveryPair remove;
    m_simulation->broadphase.getOverlappingPairCache()->processAllOverlappingPairs(&remove, &m_simulation->dispatcher);
}

void PhysicsScene::Add(SphereBody& body)
{
    m_simulation->proxies.emplace_back(body);
}

void PhysicsScene::Step(float seconds)
{
    for (Proxy& proxy : m_simulation->proxies)
        proxy.BeforeStep(m_simulation->world, seconds);
    m_simulation->world.stepSimulation(seconds, 0); // No substeps: exactly one step of that length.
    for (Proxy& proxy : m_simulation->proxies)
        proxy.AfterStep();
}

} // namespace engine
