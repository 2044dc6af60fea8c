/*
 * Runs a repeating offer as a chain of timed states. CoolDown waits on a delayed call that just
 * flips flags; Update polls them and calls ShowPanel once nothing blocks it. The countdown then
 * leads to OnCountdownEnd, which enables the claim. OnClaim pays the row, moves
 * currentRewardIndex_ on and goes through Finish to Close, which lifts the freeze and starts the
 * next cooldown. That one index picks both the table row to pay and the rung to mark.
 */
#include "services/idle/IdleInterPanel.h"

#include <fmt/format.h>

#include "Scripts/CamController/CameraController.h"
#include "Scripts/Car/Car.h"
#include "Scripts/Car/UICarMove.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Player/Player.h"
#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"
#include "services/ads/AdManager.h"
#include "services/idle/RemoveRewardPanel.h"
#include "services/idle/RewardPayment.h"
#include "services/idle/ShownMark.h"
#include "services/rating/RatingPanel.h"

namespace {

Player* ThePlayer() {
  const GameController* controller = GameController::Instance();
  return controller ? controller->player.Get() : nullptr;
}

Car* PlayersCar() {
  const Player* player = ThePlayer();
  return player ? player->currentCar.Get() : nullptr;
}

bool InCarCamera() {
  const CameraController* camera = CameraController::Instance();
  return camera && camera->camType == CamType::Car;
}

// Driving: the camera follows the car the avatar sits in.
bool Driving() {
  const Car* car = PlayersCar();
  return InCarCamera() && car && car->isJoin;
}

PlayerProfile* Profile() {
  const GameManager* game = GameManager::Instance();
  return game ? game->PlayerProfile.get() : nullptr;
}

void Click() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::click);
}

void SetCarControlsShown(bool shown) {
  const InGamePanel* hud = UIManager::Hud();
  if (UICarMove* overlay = hud ? hud->uiCarMove.Get() : nullptr) overlay->gameObject()->SetActive(shown);
}

void SetCarCameraShown(bool shown) {
  if (const Car* car = PlayersCar()) ShownMark::Set(car->carCam, shown);
}

// The pointer ends up null whether or not a tween was running, so callers need no check of their
// own before starting a new one.
void KillIfActive(engine::TweenPtr& tween) {
  if (tween && tween->IsActive()) tween->Kill();
  tween.reset();
}

}  // namespace

const RawRewardInterDataData* IdleInterPanel::Table() {
  const GameManager* game = GameManager::Instance();
  return game ? game->RawRewardInterData.Get() : nullptr;
}

int IdleInterPanel::RowCount() {
  const RawRewardInterDataData* table = Table();
  return table ? static_cast<int>(table->rawRewardInterDatas.size()) : 0;
}

// Gives null for an index outside the list as well as for an empty handle. The index follows the
// table's rows, so with 5 rungs and 8 rows, index 5 still pays but has no rung to mark.
RewardInterItem* IdleInterPanel::Rung(int index) const {
  if (index < 0 || index >= static_cast<int>(rewardItems.size())) return nullptr;
  return rewardItems[static_cast<std::size_t>(index)].Get();
}

void IdleInterPanel::Start() {
  if (!policeController)
    engine::Log::Warning("IdleInterPanel: no PoliceController; robbers are not held while it is open");
  // StartCoolDown below does nothing while isCoolDown_ is set, and a cleared isInitialDelayPassed_
  // is what selects the long first delay.
  isCoolDown_ = isCooldownComplete_ = isInitialDelayPassed_ = false;
  FillLadder();
  RefreshLadder();
  StartCoolDown();
}

void IdleInterPanel::FillLadder() {
  const RawRewardInterDataData* table = Table();
  // A missing table counts as 0 rows and stops here too, so table is not null in the loop. Three
  // rows leave the prices as they are; four fill them.
  if (RowCount() <= kMinimumRows) return;
  for (int i = 0; i < static_cast<int>(rewardItems.size()); ++i) {
    RewardInterItem* rung = Rung(i);
    const RawRewardInterData* row = table->At(i);
    if (!rung || !row) continue;
    if (engine::Text* price = rung->priceText.Get()) price->text = RewardPayment::AmountText(*row);
    ShownMark::Set(rung->AlredyClaimImage, false);
    ShownMark::Set(rung->CurrentSelectItem, i == currentRewardIndex_);
  }
}

// Derives the marks from the index alone: at index 2, rungs 0 and 1 show as claimed, rung 2 as
// selected, and later ones show neither. It has to run after the index changes.
void IdleInterPanel::RefreshLadder() {
  for (int i = 0; i < static_cast<int>(rewardItems.size()); ++i) {
    RewardInterItem* rung = Rung(i);
    if (!rung) continue;
    ShownMark::Set(rung->CurrentSelectItem, i == currentRewardIndex_);
    ShownMark::Set(rung->AlredyClaimImage, i < currentRewardIndex_);
    ShownMark::Set(rung->CheckImage, i < currentRewardIndex_);
  }
}

void IdleInterPanel::StartCoolDown() {
  if (isCoolDown_) return;
  isCoolDown_ = true;
  CoolDown();
}

// Sets the flags directly instead of going through StartCoolDown, which would refuse while a
// cooldown runs. CoolDown kills the pending call, so the wait starts over at 120 seconds.
void IdleInterPanel::ResetCooldownAfterRating() {
  isInitialDelayPassed_ = false;
  isCoolDown_ = true;
  isCooldownComplete_ = false;
  CoolDown();
}

void IdleInterPanel::CoolDown() {
  KillIfActive(tweener_);
  if (engine::Text* label = txCoolDown.Get()) label->gameObject()->SetActive(false);
  ShowClaimState(false);
  // The flag is read before it is set on the next line, so the first pass gets 120 seconds and
  // later ones 90 until a rating reset clears it.
  const float delay = isInitialDelayPassed_ ? CURRENT_INTERVAL : INITIAL_DELAY;
  isInitialDelayPassed_ = true;
  tweener_ = engine::Tweens::DelayedCall(
      delay,
      [this] {
        // With both flags changed, the panel is neither cooling down nor open: the offer is due,
        // and Update holds it back until the way is clear.
        isCoolDown_ = false;
        isCooldownComplete_ = true;
      },
      true);
  tweener_->SetTarget(this);
}

void IdleInterPanel::ShowClaimState(bool ready) {
  ShownMark::Set(btnClaim, ready);
  ShownMark::Set(btnUclaim, !ready);
  ShownMark::Set(AlredyClaim, ready);
  ShownMark::Set(CountDownText, !ready);
}

// The offer waits until no other screen is open, and never shows to a player who bought no adverts.
void IdleInterPanel::Update() {
  if (!isCooldownComplete_ || IsVisible()) return;
  const PlayerProfile* profile = Profile();
  if (profile && profile->noAds) return;
  const UIManager* hub = UIManager::Instance();
  if (hub && hub->IsAnyOtherUIPanelActive()) return;
  // Cleared before ShowPanel, so one finished cooldown gives one attempt. If the rating prompt
  // makes ShowPanel return early, Update does not try again on the next frame.
  isCooldownComplete_ = false;
  ShowPanel();
}

// Over the rating prompt it gives way: the prompt's close starts the next cooldown.
void IdleInterPanel::ShowPanel() {
  const UIManager* hub = UIManager::Instance();
  const RatingPanel* rating = hub ? hub->ratingPanel.Get() : nullptr;
  if (rating && rating->IsVisible()) return;
  FreezeView();
  Show();
  ShowClaimState(false);
  RefreshLadder();
  if (IsVisible()) {
    PauseThieves(true);
    StartCountdownAndShowAd();
  }
  if (const InGamePanel* hud = UIManager::Hud(); hud && hud->isShooting) ReleaseShootStick();
}

// On foot the camera zooms; in the car view the car's own camera is switched on and its controls
// are hidden. RestoreView undoes the camera part, while RestoreHud brings back the interaction
// panel.
void IdleInterPanel::FreezeView() {
  InGamePanel* hud = UIManager::Hud();
  if (hud) hud->HideCarBtn();
  const Car* car = PlayersCar();
  if (!InCarCamera() || !car) {
    if (CameraController* camera = CameraController::Instance()) camera->ZoomCamera(0.18f, -0.1f, 0.4f);
  } else if (car->carCam) {
    SetCarCameraShown(true);
    SetCarControlsShown(false);
  }
  if (hud) hud->HideInteractPanel();
  if (Player* player = ThePlayer()) player->PlayerCantMove();
}

void IdleInterPanel::StartCountdownAndShowAd() {
  KillIfActive(countdownTween_);
  if (engine::Text* label = txCoolDown.Get()) label->gameObject()->SetActive(true);
  ShownMark::Set(btnNoAd, false);
  // distanceToBreak is both the first number and the length in seconds, so 3 counts down to 0 in 3
  // seconds. Linear easing keeps the pace even.
  auto countdown = engine::Tweens::Int(distanceToBreak, 0, static_cast<float>(distanceToBreak), [this](int value) {
    if (engine::Text* label = txCoolDown.Get()) label->text = fmt::format("{0}", value);
  });
  countdown->SetEase(engine::Ease::Linear).SetTarget(this);
  countdown->OnComplete([this] { OnCountdownEnd(); });
  countdownTween_ = countdown;
}

// The claim is offered whether or not an interstitial was ready.
void IdleInterPanel::OnCountdownEnd() {
  // The claim is enabled before the interstitial is asked for, so it does not depend on the ad
  // manager or on the advert's outcome.
  ShowClaimState(true);
  ShownMark::Set(btnNoAd, true);
  if (RewardInterItem* rung = Rung(currentRewardIndex_)) rung->StartBounce();
  if (Kelt::Ads::AdManager* ads = Kelt::Ads::AdManager::Instance()) ads->ShowInterNow(kPlacement);
}

void IdleInterPanel::OnClaim() {
  Click();
  const RawRewardInterDataData* table = Table();
  const RawRewardInterData* row = table ? table->At(currentRewardIndex_) : nullptr;
  if (!row) {  // the offer has no close button, so it must not keep the avatar frozen
    engine::Log::WarningF("IdleInterPanel: no reward row {0}; nothing is paid", currentRewardIndex_);
    Finish();
    return;
  }
  RewardInterItem* rung = Rung(currentRewardIndex_);
  if (rung) rung->StopBounce();
  // Payment comes before the index moves, because the row was looked up for the current index.
  // Without a profile nothing is paid, yet the ladder still advances.
  if (PlayerProfile* profile = Profile()) RewardPayment::Pay(*row, *profile);
  if (rung) {
    ShownMark::Set(rung->AlredyClaimImage, true);
    ShownMark::Set(rung->CurrentSelectItem, false);
  }
  // The ladder starts over after its last row: with 6 rows, claiming index 5 makes it 6, which
  // wraps to 0.
  if (++currentRewardIndex_ >= RowCount()) {
    currentRewardIndex_ = 0;
    for (const auto& each : rewardItems)
      if (each) ShownMark::Set(each->AlredyClaimImage, false);
  }
  RefreshLadder();
  Finish();
}

// Close frees the camera and the avatar but does not bring back the interaction panel, so
// RestoreHud is needed as well.
void IdleInterPanel::Finish() {
  RestoreHud();
  Close();
}

void IdleInterPanel::RestoreHud() {
  InGamePanel* hud = UIManager::Hud();
  if (!hud) return;
  if (Driving()) {
    hud->ShowInteractPanelCar();
    hud->ShowCarBtn();
    return;
  }
  hud->ShowInteractPanel();
  hud->Show();
  const UIManager* hub = UIManager::Instance();
  if (::TimerPanel* clock = hub ? hub->TimerPanel.Get() : nullptr) clock->Show();
}

// This hides the offer without ending it: no cooldown starts and the robbers stay held until the
// ladder returns here or calls Finish.
void IdleInterPanel::ShowOfferReward() {
  const UIManager* hub = UIManager::Instance();
  if (RemoveRewardPanel* ladder = hub ? hub->removeRewardPanel.Get() : nullptr) ladder->SetInfo();
  Hide();
  Click();
}

void IdleInterPanel::Close() {
  // Cleared so that StartCoolDown on the last line is not refused.
  isCoolDown_ = false;
  KillIfActive(tweener_);
  // Stops a countdown still running, so a closed offer does not go on to its interstitial.
  KillIfActive(countdownTween_);
  for (const auto& rung : rewardItems)
    if (rung) rung->StopBounce();
  if (InGamePanel* hud = UIManager::Hud()) hud->isShooting = false;
  ReleaseShootStick();
  RestoreView();
  if (Player* player = ThePlayer()) player->PlayerCanMove();
  Hide();
  PauseThieves(false);
  StartCoolDown();
}

// The hold set in ShowPanel is released in Close, so a path that ends the offer has to pass
// through Close.
void IdleInterPanel::PauseThieves(bool paused) {
  if (PoliceController* police = policeController.Get()) police->NotifyThievesIdlePanelState(paused);
}

void IdleInterPanel::RestoreView() {
  InGamePanel* hud = UIManager::Hud();
  if (Driving()) {
    SetCarCameraShown(false);
    SetCarControlsShown(true);
    if (hud) hud->ShowCarBtn();
    return;
  }
  if (CameraController* camera = CameraController::Instance()) camera->ResetCamera();
  const Car* car = PlayersCar();
  // On foot, the car button returns only if there is a current car and the avatar is not in it.
  if (hud && car && !car->isJoin) hud->ShowCarBtn();
}

void IdleInterPanel::ReleaseShootStick() {
  const CameraController* camera = CameraController::Instance();
  if (engine::Joystick* stick = camera ? camera->shootJoystick.Get() : nullptr) stick->Release();
}
