/*
 * Pays a ladder of rewards and asks for an advert after a claim. SetInfo opens it from the idle
 * offer; OnClaim then counts the claim, pays the current row, advances the index and calls
 * StartAdSequence. Close returns to the idle offer, while the claim that reaches MAX_ADS goes
 * through EndAtLimit and finishes that offer. isCoolDown_ keeps a second advert from being
 * requested while one is pending, but it does not block claims.
 */
#include "services/idle/RemoveRewardPanel.h"

#include <string>

#include <fmt/format.h>

#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Player/Player.h"
#include "engine/log/Log.h"
#include "services/ads/AdManager.h"
#include "services/idle/IdleInterPanel.h"
#include "services/idle/RewardPayment.h"
#include "services/idle/ShownMark.h"

namespace {

Player* ThePlayer() {
  const GameController* controller = GameController::Instance();
  return controller ? controller->player.Get() : nullptr;
}

void SetPlayerFrozen(bool frozen) {
  Player* player = ThePlayer();
  if (!player) return;
  if (frozen) player->PlayerCantMove();
  else player->PlayerCanMove();
}

void Click() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::click);
}

IdleInterPanel* IdleOffer() {
  const UIManager* hub = UIManager::Instance();
  return hub ? hub->idleInterPanel.Get() : nullptr;
}

}  // namespace

const RawRewardRemoveDataData* RemoveRewardPanel::Table() {
  const GameManager* game = GameManager::Instance();
  return game ? game->RawRewardRemoveData.Get() : nullptr;
}

int RemoveRewardPanel::RowCount() {
  const RawRewardRemoveDataData* table = Table();
  return table ? static_cast<int>(table->rawRewardRemoveDatas.size()) : 0;
}

RemoveRewardItem* RemoveRewardPanel::Row(int index) const {
  if (index < 0 || index >= static_cast<int>(rewardItems.size())) return nullptr;
  return rewardItems[static_cast<std::size_t>(index)].Get();
}

void RemoveRewardPanel::Start() {
  isCoolDown_ = false;
  adsWatched_ = 0;
  isAdLimitReached_ = false;
  ShowAdsLeft();
  FillRows();
  RefreshRows();
}

void RemoveRewardPanel::ShowAdsLeft() {
  // After 3 claims the label reads 10 - 3 = 7.
  if (engine::Text* label = txAdCount.Get()) label->text = fmt::format("{0}", MAX_ADS - adsWatched_);
}

void RemoveRewardPanel::FillRows() {
  const RawRewardRemoveDataData* table = Table();
  // A missing table counts as 0 rows and stops here too, so table is not null in the loop. With 9
  // rows no price is filled in.
  if (RowCount() < MAX_ADS) {
    engine::Log::Error("RawRewardRemoveData must contain at least 10 reward entries!");
    return;
  }
  for (int i = 0; i < static_cast<int>(rewardItems.size()); ++i) {
    RemoveRewardItem* item = Row(i);
    const RawRewardRemoveData* row = table->At(i);
    if (!item || !row) continue;
    if (engine::Text* price = item->priceText.Get()) price->text = RewardPayment::AmountText(*row);
    item->ShowClaimed(false);
    ShownMark::Set(item->CurrentSelectItem, i == currentRewardIndex_);
  }
}

void RemoveRewardPanel::RefreshRows() {
  for (int i = 0; i < static_cast<int>(rewardItems.size()); ++i) {
    RemoveRewardItem* item = Row(i);
    if (!item) continue;
    ShownMark::Set(item->CurrentSelectItem, i == currentRewardIndex_);
    item->ShowClaimed(i < currentRewardIndex_);
  }
}

void RemoveRewardPanel::SetInfo() {
  Show();
  SetPlayerFrozen(true);
}

void RemoveRewardPanel::OnClaim() {
  Click();
  const RawRewardRemoveDataData* table = Table();
  const RawRewardRemoveData* row = table ? table->At(currentRewardIndex_) : nullptr;
  // Without a row, or once the limit is reached, the click has its sound but pays and counts
  // nothing.
  if (!row || isAdLimitReached_) return;
  // The count goes up on the claim itself, not when an advert finishes.
  ++adsWatched_;
  ShowAdsLeft();
  // On the tenth claim the panel is hidden here, but the method carries on: the row was already
  // looked up, so it is still paid and the index still moves.
  if (adsWatched_ >= MAX_ADS) EndAtLimit();
  const GameManager* game = GameManager::Instance();
  if (PlayerProfile* profile = game ? game->PlayerProfile.get() : nullptr) RewardPayment::Pay(*row, *profile);
  if (RemoveRewardItem* item = Row(currentRewardIndex_)) {
    item->ShowClaimed(true);
    ShownMark::Set(item->CurrentSelectItem, false);
  }
  // With 10 rows, claiming index 9 makes it 10, which wraps to 0 and clears the claimed marks.
  if (++currentRewardIndex_ >= RowCount()) {
    currentRewardIndex_ = 0;
    for (const auto& item : rewardItems)
      if (item) item->ShowClaimed(false);
  }
  RefreshRows();
  // The tenth claim has set the limit flag by now, so it asks for no advert.
  if (!isAdLimitReached_) StartAdSequence();
  SetPlayerFrozen(false);
}

// The last claim ends the idle offer as its own claim does: the HUD, the camera and the avatar come back,
// and the next offer comes after the usual interval.
void RemoveRewardPanel::EndAtLimit() {
  isCoolDown_ = false;
  isAdLimitReached_ = true;
  if (Kelt::Ads::AdManager* ads = Kelt::Ads::AdManager::Instance()) ads->OnFake(false, true, false, false);
  Hide();
  // Finish also lets the avatar move again through the offer's Close, so the other branch is
  // needed only when there is no offer.
  if (IdleInterPanel* offer = IdleOffer()) offer->Finish();
  else SetPlayerFrozen(false);
}

// With no advert to show the completion never comes, so later claims pay but ask for none.
void RemoveRewardPanel::StartAdSequence() {
  if (isAdLimitReached_ || isCoolDown_) return;
  // Set before the request, so a completion that ran during Show would still leave the flag
  // cleared.
  isCoolDown_ = true;
  ShowAdsLeft();
  Kelt::Ads::AdManager* ads = Kelt::Ads::AdManager::Instance();
  if (!ads) return;
  // The advert may end after the panel is gone. The callback therefore holds a handle and does
  // nothing when it no longer resolves, where a captured this would dangle.
  const engine::Handle<RemoveRewardPanel> self(this);
  // OnClaim has already advanced the index, so the first claim asks for watch_remove_reward_1.
  ads->Show(
      Kelt::Ads::AdsType::Rewarded,
      [self] {
        RemoveRewardPanel* panel = self.Get();
        if (!panel) return;
        panel->RefreshRows();
        panel->isCoolDown_ = false;
      },
      kPlacementPrefix + std::to_string(currentRewardIndex_));
}

void RemoveRewardPanel::Close() {
  engine::Log::Info("Close called.");
  // Clearing the flag lets a claim after reopening ask for an advert again, even if the last
  // completion never came.
  isCoolDown_ = false;
  Hide();
  // A plain Show brings the offer back as it was left, without a second countdown or interstitial.
  if (IdleInterPanel* offer = IdleOffer()) offer->Show();
  SetPlayerFrozen(false);
  Click();
}
