/*
 * Runs a shop tile from display to purchase on top of the hooks each kind supplies for its row,
 * ownership and worn state. A tap enters OnlyWatchVideo, which wears or takes off an owned item
 * and otherwise goes by price kind to Purchase, OnWatchVideo or Unlock. Purchase and Unlock both
 * mark ownership first, then change currency or cups, then save the profile. Advert progress lives
 * in the settings store under AdWatchKey, apart from the profile, and is flushed on its own.
 * IsUnlocked is a copy for the display; spending reads ownership anew.
 */
#include "Scripts/UI/ShopTile.h"

#include <fmt/format.h>

#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Data/SaturatingMath.h"
#include "Scripts/Data/SpriteCollection.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/Player/PlayerOutFit.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TrackingManager.h"

namespace {

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

void SetShown(const engine::Handle<engine::GameObject>& mark, bool shown) {
  if (engine::GameObject* object = mark.Get()) object->SetActive(shown);
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

PlayerProfile* ShopTile::Profile() {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->PlayerProfile.get() : nullptr;
}

void ShopTile::DressAvatar() {
  const GameController* controller = GameController::Instance();
  const Player* player = controller ? controller->player.Get() : nullptr;
  if (PlayerOutFit* outfit = player ? player->PlayerOutFit.Get() : nullptr) outfit->SetInfo();
}

void ShopTile::Click() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::click);
}

void ShopTile::Report(const std::string& name) const {
  ZorvGame::Tracking::TrackingManager::TrackEvent(name, std::string(texts().kind) + "_type", ValueName());
}

void ShopTile::RefreshGlow() { SetShown(glow, IsWorn()); }

void ShopTile::WarnMissingRow() const {
  // The format text is picked at run time, so fmt::runtime is needed to pass fmt's compile-time
  // check of format strings.
  engine::Log::Warning(fmt::format(fmt::runtime(texts().missingRow), ValueName()));
}

void ShopTile::SetInfo() {
  IsUnlocked = ReadOwned();
  const GameManager* manager = GameManager::Instance();
  const SpriteCollection* sprites = manager ? manager->spriteCollection.Get() : nullptr;
  engine::Sprite* icon = sprites ? Icon(*sprites) : nullptr;
  // Without a sprite collection or an icon the image keeps the sprite it already has.
  if (engine::Image* image = itemImg.Get(); image && icon) image->sprite = icon;
  SetInfoVideoIcon();
}

void ShopTile::SetInfoVideoIcon() {
  const std::optional<Row> row = FindRow();
  // A missing row returns before any mark is touched, so the tile keeps its earlier look.
  if (!row) {
    if (texts().warnOnDisplay) WarnMissingRow();
    return;
  }
  SetBuyType(row->BuyType);
  // The same tile is redrawn as its state changes, so the price marks are cleared first and only
  // the current kind's mark is lit again below. An owned item leaves with all of them dark.
  SetShown(videoIcon, false);
  SetShown(DiamondHolder, false);
  SetShown(DollarHolder, false);
  SetShown(LockIcon, !IsUnlocked);
  if (adcountText) adcountText->gameObject()->SetActive(false);
  SetText(DiamondText, std::to_string(row->Gem));
  SetText(DollarText, std::to_string(row->Dolla));
  SetText(CupText, "+" + std::to_string(row->Cup));
  if (IsUnlocked) {
    if (DisplaySetsGlow()) RefreshGlow();
    return;
  }
  switch (row->BuyType) {
    case ::BuyType::Free: SetShown(LockIcon, false); return;
    case ::BuyType::Dolla: SetShown(DollarHolder, true); return;
    case ::BuyType::Gem: SetShown(DiamondHolder, true); return;
    case ::BuyType::Video:
      SetShown(videoIcon, true);
      if (engine::Text* progress = adcountText.Get()) {
        progress->gameObject()->SetActive(true);
        // A stored count of 1 with a CountVid of 3 reads "1/3".
        progress->text = fmt::format("{0}/{1}", Store().GetInt(AdWatchKey(), 0), row->CountVid);
      }
      return;
  }
}

void ShopTile::OnlyWatchVideo() {
  if (PlaysClick()) Click();
  const std::optional<Row> row = FindRow();
  if (!row) {
    if (texts().warnOnTap) WarnMissingRow();
    return;
  }
  SetBuyType(row->BuyType);
  IsUnlocked = ReadOwned();  // a pick-up or another screen may have unlocked it since the tile was filled
  if (IsUnlocked) {
    if (TakesOffWhenWorn() && IsWorn()) OnDeselect();
    else OnEquip();
    return;
  }
  switch (row->BuyType) {
    case ::BuyType::Free: OnRewardComplete(); return;
    case ::BuyType::Dolla: OnBuyDolla(); return;
    case ::BuyType::Video: OnWatchVideo(); return;
    case ::BuyType::Gem: OnBuyGem(); return;
  }
}

void ShopTile::Purchase(::BuyType currency) {
  const std::optional<Row> row = FindRow();
  // OnBuyDolla and OnBuyGem can be called directly, so a row priced in another kind buys nothing
  // here.
  if (!row || row->BuyType != currency) return;
  if (ReadOwned()) {
    IsUnlocked = true;
    SetInfoVideoIcon();
    return;
  }
  PlayerProfile* profile = Profile();
  if (!profile) {
    engine::Log::WarningF("ShopTile: no player profile; {0} is not sold", ValueName());
    return;
  }
  const bool gold = currency == ::BuyType::Dolla;
  const int price = gold ? row->Dolla : row->Gem;
  // A negative price would pass the balance test below and, once negated, add currency: a price of
  // -5 would become ChangeGold(5).
  if (price < 0) {
    engine::Log::WarningF("ShopTile: {0} costs {1}, below zero; not sold", ValueName(), price);
    return;
  }
  // A balance equal to the price is enough: 100 gold buys an item that costs 100.
  if ((gold ? profile->Gold : profile->Gem) < price) {
    engine::Log::Info(gold ? texts().shortOfGold : texts().shortOfGems);
    return;
  }
  // Ownership is marked before the currency is taken, so a mark that doesn't hold ends the
  // purchase with the balance untouched.
  if (!TakeOwnership()) return;
  if (gold) profile->ChangeGold(-price);
  else profile->ChangeGem(-price);
  if (PaysCups()) profile->SetCup(row->Cup);
  profile->Save();
  IsUnlocked = true;
  SetInfoVideoIcon();
  OnEquip();
  Report(fmt::format("buy_{0}_{1}", texts().kind, gold ? "dolla" : "gem"));
}

void ShopTile::OnWatchVideo() {
  const std::optional<Row> row = FindRow();
  if (!row) {
    if (texts().warnOnAdvert) WarnMissingRow();
    return;
  }
  if (row->BuyType != ::BuyType::Video || ReadOwned()) return;
  // The step counts when the advert is asked for, whether or not it pays out.
  const int count = SaturatingMath::Add(Store().GetInt(AdWatchKey(), 0), 1);
  // Written and flushed before the advert opens, so the step isn't lost if the game ends while the
  // advert plays.
  Store().SetInt(AdWatchKey(), count);
  Store().Flush();
  OnAdvertCounted(count, *row);
  SetInfoVideoIcon();
  Kelt::Ads::AdManager* ads = Kelt::Ads::AdManager::Instance();
  if (!ads) {
    engine::Log::WarningF("ShopTile: no AdManager; no advert for {0}", ValueName());
    return;
  }
  // The answer may come after this tile is gone, so the callback holds a handle it can test and
  // not a raw pointer. It also keeps the count of its own request: with a CountVid of 3, the
  // payouts of steps 1 and 2 only redraw the marks, and that of step 3 unlocks the item.
  const engine::Handle<ShopTile> self(this);
  ads->Show(
      Kelt::Ads::AdsType::Rewarded,
      [self, count] {
        if (ShopTile* tile = self.Get()) tile->OnAdvertPaid(count);
      },
      texts().placement + ValueName());
}

// A second payout for the same item, or one for an item owned meanwhile, pays nothing.
void ShopTile::OnAdvertPaid(int count) {
  if (ReadOwned()) return;
  const std::optional<Row> row = FindRow();
  if (!row) return;
  if (count < row->CountVid) {
    SetInfoVideoIcon();
    return;
  }
  Unlock(true);
}

void ShopTile::Unlock(bool paidByAdverts) {
  const std::optional<Row> row = FindRow();
  if (!row) {
    if (texts().warnOnUnlock) WarnMissingRow();
    return;
  }
  PlayerProfile* profile = Profile();
  // The order of the tests matters: TakeOwnership writes, so it comes last, after an owned item or
  // a missing profile has already stopped the unlock. Cups are therefore not paid for an item that
  // was owned before.
  if (ReadOwned() || !profile || !TakeOwnership()) return;
  if (paidByAdverts && PaysCups()) profile->SetCup(row->Cup);
  profile->Save();
  IsUnlocked = true;
  // A DoubleVid row counts one more step here. With a CountVid of 3 and a stored count of 3 the
  // step makes 4, so the count returns to 0 and the item is worn; a total below CountVid leaves
  // the item owned but not put on.
  if (row->BuyType == ::BuyType::Video && row->DoubleVid) {
    const int count = SaturatingMath::Add(Store().GetInt(AdWatchKey(), 0), 1);
    Store().SetInt(AdWatchKey(), count);
    Store().Flush();
    if (count >= row->CountVid) {
      Store().SetInt(AdWatchKey(), 0);
      OnEquip();
      Report(fmt::format("buy_{0}_video", texts().kind));
    }
  } else {
    OnEquip();
    Report(fmt::format("buy_{0}_video", texts().kind));
  }
  Store().Flush();
  HideAllMarks();
}

bool ShopTile::TakeOwnership() {
  // StoreOwned returns nothing, so ownership is read back to learn whether the mark held. A
  // BaloShopItem without a profile, for one, stores nothing and reads false.
  StoreOwned();
  if (ReadOwned()) return true;
  engine::Log::WarningF("ShopTile: {0} cannot be marked owned; nothing is spent", ValueName());
  return false;
}

void ShopTile::HideAllMarks() {
  if (adcountText) adcountText->gameObject()->SetActive(false);
  SetShown(videoIcon, false);
  SetShown(DiamondHolder, false);
  SetShown(DollarHolder, false);
  SetShown(LockIcon, false);
}
