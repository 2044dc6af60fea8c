/*
 * Shows the reward of one chest and pays it once, plain or doubled. Open draws a reward into
 * reward_ and shows it; OnClaim pays it as it is, OnReward pays it twice over after an advert, and
 * both end in Finish, which returns the chest to its pool and tells its manager. An empty reward_
 * means there is nothing left to pay, so each payout clears it.
 */
#include "town/minievents/TreasureChestPanel.h"

#include <string>

#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Data/SaturatingMath.h"
#include "Scripts/Data/SpriteCollection.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/AdManager.h"
#include "town/minievents/ChestManager.h"

namespace {

void ShowGroup(const engine::Handle<engine::GameObject>& group, const engine::Handle<engine::Text>& label,
               const engine::Handle<engine::Image>& icon, int amount, RewardCollectType type) {
  // Zero or a negative amount reads "0", and the group is hidden below.
  if (engine::Text* text = label.Get()) text->text = amount > 0 ? std::to_string(amount) : "0";
  const GameManager* game = GameManager::Instance();
  const SpriteCollection* sprites = game ? game->spriteCollection.Get() : nullptr;
  if (engine::Image* image = icon.Get(); image && sprites) {
    const auto found = sprites->rewardCollects.find(type);
    // A type without a sprite keeps the icon it already has.
    if (found != sprites->rewardCollects.end()) image->sprite = found->second;
  }
  if (engine::GameObject* shown = group.Get()) shown->SetActive(amount > 0);
}

void PlaceAcross(const engine::Handle<engine::GameObject>& group, float x) {
  const engine::GameObject* object = group.Get();
  if (engine::RectTransform* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr)
    rect->anchoredPosition.x = x;
}

}  // namespace

void TreasureChestPanel::Open(Chest& chest) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::chest);
  currentChest = &chest;
  const GameManager* game = GameManager::Instance();
  const RawChestRewardData* table = game ? game->rawChestRewardData.Get() : nullptr;
  const RawChestReward* drawn = table ? table->GetRandomReward() : nullptr;
  if (drawn) reward_ = *drawn;
  else {
    // Clears what an earlier chest may have left, so that it cannot be claimed here.
    reward_.reset();
    engine::Log::Warning("TreasureChestPanel: no chest reward could be drawn; the chest gives nothing");
  }
  ShowReward();
  Show();
}

void TreasureChestPanel::ShowReward() {
  const int gems = reward_ ? reward_->Diamond : 0;
  const int gold = reward_ ? reward_->Cash : 0;
  ShowGroup(diamond, txtDiamond, iconDiamond, gems, RewardCollectType::Diamond);
  ShowGroup(cash, txtCash, iconCash, gold, RewardCollectType::Cash);
  PlaceGroups(gems > 0, gold > 0);
}

void TreasureChestPanel::PlaceGroups(bool gems, bool gold) {
  // Two groups stand at either side of the middle, one alone in it: with a groupSpacing of 100,
  // diamonds go to -100 and cash to 100, or a single group to 0.
  const float side = gems && gold ? groupSpacing : 0.0f;
  PlaceAcross(diamond, -side);
  PlaceAcross(cash, side);
}

void TreasureChestPanel::Close() {
  currentChest = nullptr;
  Hide();
}

void TreasureChestPanel::OnClaim() {
  // An empty reward still finishes, so a chest whose draw failed also leaves the town.
  if (reward_) AddRewardToPlayer(*reward_);
  // From here until the next Open, a doubling advert that ends late finds nothing to pay.
  reward_.reset();
  Finish();
}

void TreasureChestPanel::OnReward() {
  Kelt::Ads::AdManager* ads = Kelt::Ads::AdManager::Instance();
  if (!ads) {
    engine::Log::Warning("TreasureChestPanel: no AdManager; the reward is not doubled");
    return;
  }
  const engine::Handle<TreasureChestPanel> self(this);
  ads->ShowRewardedVideo(
      [self] {
        if (TreasureChestPanel* panel = self.Get()) panel->PayDoubled();
      },
      nullptr, kDoubleAdvertPlacement);
}

// A second payout of the same advert finds the reward already paid.
void TreasureChestPanel::PayDoubled() {
  if (!reward_) return;
  RawChestReward doubled = *reward_;
  // Works on the copy: 50 cash and 2 diamonds pay 100 and 4.
  doubled.Cash = SaturatingMath::Add(doubled.Cash, doubled.Cash);
  doubled.Diamond = SaturatingMath::Add(doubled.Diamond, doubled.Diamond);
  reward_.reset();
  AddRewardToPlayer(doubled);
  Finish();
}

void TreasureChestPanel::AddRewardToPlayer(const RawChestReward& reward) {
  GameManager* game = GameManager::Instance();
  PlayerProfile* profile = game ? game->PlayerProfile.get() : nullptr;
  if (!profile) {
    engine::Log::Warning("TreasureChestPanel: no player profile; the reward is not paid");
    return;
  }
  profile->ChangeGold(reward.Cash);
  profile->ChangeGem(reward.Diamond);
}

void TreasureChestPanel::Finish() {
  if (Chest* chest = currentChest.Get()) {
    // Read before the chest goes back to the pool, so the call below does not depend on what the
    // pool does to the chest.
    ChestManager* manager = chest->manager();
    GameManager* game = GameManager::Instance();
    if (ObjectPool* pool = game ? game->Pool.Get() : nullptr) pool->DestroyChest(chest);
    if (manager) manager->OnChestCollected(*chest);
  }
  currentChest = nullptr;
  Hide();
}
