#pragma once

#include "Scripts/AIBot/AllyAction.h"

// Following the player in a small group, one slot each (behind, left, right), and copying
// the player's emote once there; an ally left more than 10 m behind leaves the group.
class AllyHangOutAction : public AllyAction {
 public:
  using AllyAction::AllyAction;

  // Metres: each slot's offset from the player, and the room kept between the group.
  static constexpr float DESIRED_DISTANCE = 0.3f;

  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;

 private:
  // Where this ally stands beside the player: its slot, kept apart from the others.
  engine::Vector3 SlotGoal(const Player& player, int slot) const;
  void CopyPose(const Player& player);
};
