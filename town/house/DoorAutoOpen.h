#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

// A house door that swings or slides open when the player comes near, and
// stays open.
class DoorAutoOpen : public engine::Behaviour {
  ENGINE_BEHAVIOUR(DoorAutoOpen, "DoorAutoOpen")

 public:
  // Seconds a door takes to open.
  static constexpr float kOpenTime = 1.0f;

  std::vector<engine::Handle<engine::Transform>> rotate;  // the moving parts
  std::vector<engine::Vector3> euler;                     // each part's open local rotation, degrees
  std::vector<engine::Vector3> posisitions;               // each part's open local position
  bool isRotate = true;
  bool isMove = false;
  bool isOpen = false;

  void OnTriggerEnter(engine::Collider& other) override;
  virtual void OnOpen();
  void OnMove();
};
