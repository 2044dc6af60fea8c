#pragma once

// Scripts/Car: the town's cars. The car itself (Car), the wheel driver that
// its five held buttons steer (CarController), the wheels' kerb climber
// (AntiStuckSystem), the zone highlight (Outline) and the HUD's driving
// overlay that gets the avatar out at a safe spot (UICarMove). The HUD's car
// button puts the avatar in; ObjectPool takes and returns the cars; the taxi
// job points a car's guide line. Nothing here saves progress.

#include "Scripts/Car/CarController.h"
#include "Scripts/Data/Enums/Cars.h"
#include "core/Runtime/TickableManager/TickableBehaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "jobs/board/ScrollingArrow.h"

// A car of the town; its kind says which pool it goes back to. A trigger
// tagged "car" under it is the zone in which the avatar can get in.
class Car : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour {
  ENGINE_BEHAVIOUR(Car, "Car")

 public:
  ::Cars carType = ::Cars::Car1;
  bool isJoin = false;  // the avatar sits in it
  // The wheel-collider controller the HUD's car controls drive.
  engine::Handle<CarController> carController;
  engine::Handle<engine::GameObject> carCam;  // a second camera on the car
  // The highlight shown while the avatar stands in the car's zone.
  engine::Handle<engine::Behaviour> outline;
  engine::Handle<ScrollingArrow> scrollArrow;   // the car's own guide line
  engine::Handle<engine::Transform> exitPoint;  // where the avatar is best set down

  void Awake() override { isJoin = false; }
  void EnterCar();
  void ExitCar();
  // Back to its pool; never under the player: a player driving it gets out, and one who has it in reach forgets it.
  void ReturnToPool();
  // Made outside the pools, in place of a car of the wrong kind: it is destroyed when it leaves.
  void MarkAsCopy() { pooled_ = false; }
  // Shows the car's guide line led to target, or hides it without one.
  void ShowGuideLine(engine::Transform* target);

 protected:
  void OnTickableUpdated(float dt) override;

 private:
  void SetOutline(bool shown);

  bool pooled_ = true;
};
