#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

class BuildHomeEvent;

// The houses' shared parts: the first house's ceiling, shown once the piece
// under it is built, and the points the house list puts the player at.
class HouseManager : public engine::Behaviour {
  ENGINE_BEHAVIOUR(HouseManager, "HouseManager")

 public:
  engine::Handle<engine::GameObject> ceiling;
  engine::Handle<engine::Transform> pointHouse1;
  engine::Handle<engine::Transform> pointHouse2;
  engine::Handle<engine::Transform> house1;

  void Start() override;
  void OnEnable() override;
  void CallBack(const BuildHomeEvent& e);

 private:
  void ShowCeilingWhenBuilt();

  bool listening_ = false;
};
