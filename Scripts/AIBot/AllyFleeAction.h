#pragma once

#include <optional>

#include "Scripts/AIBot/AllyAction.h"

// Running from the attacker for a while: each tick to a mesh point 10 m straight away
// from it, or in a random direction when there is none that way.
class AllyFleeAction : public AllyAction {
 public:
  using AllyAction::AllyAction;

  // Seconds of flight, and metres ahead that each flight point is sought.
  float fleeDuration = 5.0f;
  float fleeDistance = 10.0f;

  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;

 private:
  std::optional<engine::Vector3> FlightPoint(const engine::Transform& from) const;

  float fleeTimer_ = 0.0f;
  bool isFleeing_ = false;
};
