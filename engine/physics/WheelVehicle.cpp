/*
 * Runs one Bullet ray-cast vehicle from a list of wheel colliders. The constructor adds one Bullet
 * wheel per collider, so index i means the same wheel in wheels_ and in vehicle_. BeforeStep
 * copies each collider's settings into Bullet and updates the vehicle, which casts its wheel rays
 * through GroundRaycaster; AfterStep hands the contacts those rays found back to the colliders.
 * The world's step belongs between the two.
 */
#include "engine/physics/WheelVehicle.h"

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayCaster.h"

namespace engine {

namespace {

// Finds the ground under a wheel: not the car itself, not triggers, and only
// what the car's layer may touch. Bullet's vehicle wants a rigid body back,
// so static ground answers as one fixed body.
class GroundRaycaster : public btVehicleRaycaster {
 public:
  // ground_ has mass 0, no motion state and no shape: it is not added to the world here, only
  // handed back as an answer.
  GroundRaycaster(const PhysicsWorld& physics, btDiscreteDynamicsWorld& world, btRigidBody& chassis)
      : physics_(physics), world_(world), chassis_(chassis), ground_(0.0, nullptr, nullptr) {}

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    Closest callback(physics_, chassis_, from, to);
    RayCaster(from, to, callback).ThroughWorld(world_);
    if (!callback.hasHit()) return nullptr;
    result.m_hitPointInWorld = callback.m_hitPointWorld;
    result.m_hitNormalInWorld = callback.m_hitNormalWorld.normalized();
    result.m_distFraction = callback.m_closestHitFraction;
    btRigidBody* body = const_cast<btRigidBody*>(btRigidBody::upcast(callback.m_collisionObject));
    // A non-null answer is what tells the vehicle that a wheel touches ground, so hits that are
    // static or no rigid body at all still need a body to return.
    return body && !body->isStaticObject() ? body : &ground_;
  }

 private:
  struct Closest : btCollisionWorld::ClosestRayResultCallback {
    Closest(const PhysicsWorld& physics, const btRigidBody& chassis, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), physics(physics), chassis(chassis) {}
    // Replaces Bullet's own group and mask test. The chassis is ruled out first, since rays
    // starting at the wheel mounts could otherwise hit the car's own shapes.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (object == &chassis || !object->hasContactResponse()) return false;
      return physics.Interacts(chassis, *object);
    }
    const PhysicsWorld& physics;
    const btRigidBody& chassis;
  };

  const PhysicsWorld& physics_;
  btDiscreteDynamicsWorld& world_;
  btRigidBody& chassis_;
  btRigidBody ground_;
};

}  // namespace

WheelVehicle::WheelVehicle(const PhysicsWorld& physics, btDiscreteDynamicsWorld& world, btRigidBody& chassis,
                           const std::vector<WheelCollider*>& wheels)
    : world_(world), raycaster_(std::make_unique<GroundRaycaster>(physics, world, chassis)) {
  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = 30.0f;
  tuning.m_suspensionDamping = 4.4f;
  tuning.m_suspensionCompression = 2.3f;
  tuning.m_frictionSlip = 0.6f;
  vehicle_ = std::make_unique<btRaycastVehicle>(tuning, &chassis, raycaster_.get());
  // The indices of the right, up and forward axes: x, y and z.
  vehicle_->setCoordinateSystem(0, 1, 2);
  // Impulses do not wake a sleeping body in Bullet, so a parked car that fell asleep would ignore
  // its engine.
  chassis.setActivationState(DISABLE_DEACTIVATION);
  const btTransform chassisPose = chassis.getWorldTransform();
  for (WheelCollider* wheel : wheels) {
    // Bullet keeps the mount relative to the chassis, so the wheel's world centre is taken into
    // chassis space.
    const btVector3 connection = chassisPose.invXform(ToBullet(wheel->WorldCenter()));
    vehicle_->addWheel(connection, btVector3(0, -1, 0), btVector3(-1, 0, 0), wheel->suspensionDistance(),
                       wheel->radius(), tuning, true);
    // A low value applies side friction nearer the height of the centre of mass, so cornering tips
    // the car less.
    vehicle_->getWheelInfo(vehicle_->getNumWheels() - 1).m_rollInfluence = 0.1f;
    wheels_.emplace_back(wheel);
  }
}

// Defined here because the unique_ptrs need the complete Bullet types. Members go in reverse
// order, so the vehicle is freed before the raycaster it points to.
WheelVehicle::~WheelVehicle() = default;

void WheelVehicle::BeforeStep(float fixedDeltaTime) {
  for (int i = 0; i < static_cast<int>(wheels_.size()); ++i) {
    WheelCollider* wheel = wheels_[i].Get();
    btWheelInfo& info = vehicle_->getWheelInfo(i);
    if (!wheel) {
      // The collider is gone, but its Bullet wheel stays so that the later indices still match.
      info.m_engineForce = 0;
      continue;
    }
    // The floor keeps the divisions by radius below finite.
    const float radius = std::fmax(wheel->radius(), 0.01f);
    info.m_wheelsRadius = radius;
    info.m_suspensionRestLength1 = wheel->suspensionDistance();
    vehicle_->setSteeringValue(wheel->steerAngle() * Mathf::Deg2Rad, i);
    // Torque over radius is the force at the tread: 300 at a radius of 0.5 gives 600.
    vehicle_->applyEngineForce(wheel->motorTorque() / radius, i);
    // Bullet takes the brake as the largest impulse per step, hence the time factor: 500 / 0.5 *
    // 0.02 = 20. Negative torque counts as none.
    vehicle_->setBrake(std::fmax(0.0f, wheel->brakeTorque()) / radius * fixedDeltaTime, i);
  }
  // Run before the step rather than as Bullet's action after it, so the
  // velocity a step leaves behind already holds the springs' answer to gravity.
  vehicle_->updateAction(&world_, fixedDeltaTime);
}

// The contacts come from the rays cast in BeforeStep, so they describe the pose before the step.
void WheelVehicle::AfterStep() {
  for (int i = 0; i < static_cast<int>(wheels_.size()); ++i)
    if (WheelCollider* wheel = wheels_[i].Get()) wheel->SetGrounded(vehicle_->getWheelInfo(i).m_raycastInfo.m_isInContact);
}

}  // namespace engine
