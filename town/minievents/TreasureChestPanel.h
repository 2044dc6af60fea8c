#pragma once

#include <optional>

#include "Scripts/Data/Tables/RawChestReward.h"
#include "core/ui/BaseUI.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "town/minievents/Chest.h"

// The chest's reward screen: shows the gold and gems drawn for this opening,
// pays them on the claim, or twice over after a rewarded advert, and then
// hands the chest back to its pool. Each drawn reward pays at most once; a
// draw that finds no row shows nothing to win and still finishes the chest.
class TreasureChestPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(TreasureChestPanel, "TreasureChestPanel")

 public:
  static constexpr const char* kDoubleAdvertPlacement = "onreward";

  engine::Handle<Chest> currentChest;
  engine::Handle<engine::Image> iconDiamond;
  engine::Handle<engine::Image> iconCash;
  engine::Handle<engine::GameObject> diamond;  // the gem group
  engine::Handle<engine::GameObject> cash;     // the gold group
  engine::Handle<engine::Text> txtDiamond;
  engine::Handle<engine::Text> txtCash;
  // Canvas units from the middle to each group's centre while both show; a group shown alone sits in the middle.
  float groupSpacing = 200.0f;

  const std::optional<RawChestReward>& reward() const { return reward_; }

  void Open(Chest& chest);
  void Close();
  void OnClaim();
  void OnReward();
  static void AddRewardToPlayer(const RawChestReward& reward);

 private:
  void ShowReward();
  void PlaceGroups(bool gems, bool gold);
  void PayDoubled();
  void Finish();

  std::optional<RawChestReward> reward_;
};
