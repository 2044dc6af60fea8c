#pragma once

#include <vector>

#include "core/ui/BaseUI.h"
#include "engine/object/Handle.h"
#include "engine/ui/Text.h"
#include "services/idle/RemoveRewardItem.h"

class RawRewardRemoveDataData;

// The rewarded-video ladder, opened from the idle offer: each claim pays the
// next row at once and then asks for a rewarded advert. After the tenth claim
// interstitials through the ad manager are fake for the rest of the run, and
// the ladder ends as the idle offer's claim does.
class RemoveRewardPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(RemoveRewardPanel, "RemoveRewardPanel")

 public:
  static constexpr int MAX_ADS = 10;
  // The advert's placement is this followed by the next row's index.
  static constexpr const char* kPlacementPrefix = "watch_remove_reward_";

  engine::Handle<engine::Text> txAdCount;                     // adverts left
  std::vector<engine::Handle<RemoveRewardItem>> rewardItems;  // the rows, in order

  void Start() override;

  // Opens the ladder; the avatar stays frozen.
  void SetInfo();
  // The claim button.
  void OnClaim();
  // The close button: back to the idle offer.
  void Close();

  int currentRewardIndex() const { return currentRewardIndex_; }
  int adsWatched() const { return adsWatched_; }
  bool isAdLimitReached() const { return isAdLimitReached_; }
  bool isCoolDown() const { return isCoolDown_; }

 private:
  static const RawRewardRemoveDataData* Table();
  static int RowCount();
  RemoveRewardItem* Row(int index) const;
  void FillRows();
  void RefreshRows();
  void ShowAdsLeft();
  void EndAtLimit();
  void StartAdSequence();

  bool isCoolDown_ = false;  // a rewarded advert is pending
  int currentRewardIndex_ = 0;
  int adsWatched_ = 0;
  bool isAdLimitReached_ = false;
};
