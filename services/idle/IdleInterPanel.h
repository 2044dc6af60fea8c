#pragma once

#include <vector>

#include "Scripts/Jobs/Police/PoliceController.h"
#include "core/ui/BaseUI.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "services/idle/RewardInterItem.h"

class RawRewardInterDataData;

// The idle offer: two minutes into play, and a minute and a half after each
// offer, it freezes the town, counts down, shows an interstitial and lets the
// player claim the next rung of its reward ladder. Its cooldowns run on real
// time, so a paused or slowed game does not hold them back.
class IdleInterPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(IdleInterPanel, "IdleInterPanel")

 public:
  // Real seconds: the first cooldown, and every later one.
  static constexpr float INITIAL_DELAY = 120.0f;
  static constexpr float CURRENT_INTERVAL = 90.0f;
  static constexpr const char* kPlacement = "idle_inter";
  // The ladder is filled only from a table of more rows than this.
  static constexpr int kMinimumRows = 3;

  engine::Handle<engine::Text> txCoolDown;  // the countdown number
  // Seconds of the countdown, and its first number.
  int distanceToBreak = 3;
  engine::Handle<engine::GameObject> btnClaim;       // shown once the countdown ends
  engine::Handle<engine::GameObject> btnUclaim;      // the inactive claim, during the countdown
  engine::Handle<engine::GameObject> AlredyClaim;    // shown with the claim button
  engine::Handle<engine::GameObject> CountDownText;  // the countdown group
  engine::Handle<engine::GameObject> btnNoAd;        // opens the rewarded-video ladder; hidden during the countdown
  std::vector<engine::Handle<RewardInterItem>> rewardItems;  // the rungs, in order
  engine::Handle<PoliceController> policeController;         // its robbers hold their attacks while the offer is open

  void Start() override;
  void Update() override;

  // Starts a cooldown unless one runs.
  void StartCoolDown();
  // The rating prompt's close: the next offer comes after the long first delay again.
  void ResetCooldownAfterRating();
  // The claim button: pays the current rung, gives the HUD back and ends the offer.
  void OnClaim();
  // Opens the rewarded-video ladder over the frozen town.
  void ShowOfferReward();
  // Gives the HUD back as a claim does, then ends the offer: also the ladder's way out at its last claim.
  void Finish();
  void Close();

  int currentRewardIndex() const { return currentRewardIndex_; }
  bool isCoolDown() const { return isCoolDown_; }
  bool isCooldownComplete() const { return isCooldownComplete_; }

 private:
  static const RawRewardInterDataData* Table();
  static int RowCount();
  RewardInterItem* Rung(int index) const;
  void FillLadder();
  void RefreshLadder();
  void CoolDown();
  // The claim button and its mark, or the inactive claim and the countdown.
  void ShowClaimState(bool ready);
  void ShowPanel();
  void FreezeView();
  void StartCountdownAndShowAd();
  void OnCountdownEnd();
  void RestoreHud();
  void RestoreView();
  static void ReleaseShootStick();
  void PauseThieves(bool paused);

  engine::TweenPtr tweener_;         // the pending cooldown call
  engine::TweenPtr countdownTween_;  // the running countdown
  bool isCoolDown_ = false;
  bool isCooldownComplete_ = false;
  bool isInitialDelayPassed_ = false;
  int currentRewardIndex_ = 0;
};
