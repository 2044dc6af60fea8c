#pragma once

#include "Scripts/UI/InGame/CountingLabel.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/ui/Text.h"

// The HUD's rank label, "#" and the player's place on the leaderboard. A cup
// gain brings the leaderboard up to the new cups, then pulses the label in red
// and counts it to the rank the leaderboard gave.
class CupPanel : public engine::Behaviour {
  ENGINE_BEHAVIOUR(CupPanel, "CupPanel")

 public:
  engine::Handle<engine::Text> txGold;

  void Awake() override;
  void Start() override { UpdateRankDisplay(); }

  void UpdateRankDisplay();
  // Called by the profile after every cup gain.
  void OnAddCup();

  const CountingLabel& rankCounter() const { return rankCounter_; }

 private:
  CountingLabel rankCounter_;
};
