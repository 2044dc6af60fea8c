#pragma once

#include "Scripts/Data/Enums/MissionTriggerType.h"
#include "engine/object/Behaviour.h"

// A taxi pickup or destination volume: the player's own car driving in tells
// the taxi job so; any other car is only noted.
class MissionTrigger : public engine::Behaviour {
  ENGINE_BEHAVIOUR(MissionTrigger, "MissionTrigger")

 public:
  MissionTriggerType triggerType = MissionTriggerType::Pickup;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};
