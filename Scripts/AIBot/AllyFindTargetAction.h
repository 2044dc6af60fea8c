#pragma once

#include <vector>

#include "Scripts/AIBot/AllyAction.h"

// An armed ally looking for someone to fight: the player or another living ally within
// 15 m, picked at random; it then walks at its pick, which it chases for 5 s.
class AllyFindTargetAction : public AllyAction {
 public:
  using AllyAction::AllyAction;

  void OnUpdate(float dt) override;
  void OnExit() override;

 private:
  std::vector<engine::Transform*> Candidates() const;
};
