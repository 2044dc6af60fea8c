#pragma once

#include <memory>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/physics/WheelCollider.h"

class btDiscreteDynamicsWorld;
class btRaycastVehicle;
class btRigidBody;
class btVehicleRaycaster;

namespace engine {

class PhysicsWorld;

// Bullet's ray-cast vehicle under one body, fed from its wheel colliders
// before each step and reporting their ground contact after it.
class WheelVehicle {
 public:
  WheelVehicle(const PhysicsWorld& physics, btDiscreteDynamicsWorld& world, btRigidBody& chassis,
               const std::vector<WheelCollider*>& wheels);
  ~WheelVehicle();
  WheelVehicle(const WheelVehicle&) = delete;
  WheelVehicle& operator=(const WheelVehicle&) = delete;

  void BeforeStep(float fixedDeltaTime);
  void AfterStep();

 private:
  btDiscreteDynamicsWorld& world_;
  std::unique_ptr<btVehicleRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
  std::vector<Handle<WheelCollider>> wheels_;
};

}  // namespace engine
