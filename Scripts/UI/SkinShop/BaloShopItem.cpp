/*
 * Fills in the ShopTile hooks for one BaloType: the row comes from the game manager's RawBaloData,
 * ownership and the worn state from the profile. Wearing and taking off follow the same order:
 * change the profile, dress the avatar, raise the events. Enabled tiles answer SelectBaloEvent by
 * reading their glow from the profile, so the profile has to change first.
 */
#include "Scripts/UI/SkinShop/BaloShopItem.h"

#include <algorithm>

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Event/EquipBaloEvent.h"
#include "Scripts/Event/SelectBaloEvent.h"
#include "Scripts/GameManger/GameManager.h"

namespace {
// The flags stand for display, tap, advert and unlock, in that order: a missing row is passed over
// while the tile is drawn and warned about in the other three.
const ShopTile::Texts kTexts{"balo",
                             "watch_Balo_shop_",
                             "RawBaloData for BaloType {0} not found.",
                             "Not enough gold to purchase this balo.",
                             "Not enough gems to purchase this balo.",
                             false,
                             true,
                             true,
                             true};
}  // namespace

void BaloShopItem::OnEnable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(this,
                                                                              &BaloShopItem::SelectBaloEventCallBack);
}

void BaloShopItem::OnDisable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().RemoveListener(
      this, &BaloShopItem::SelectBaloEventCallBack);
}

void BaloShopItem::OnEquip() {
  if (PlayerProfile* profile = Profile()) profile->EquipBalo(baloType);
  DressAvatar();
  RaiseChange();
  Report("equip_balo");
}

void BaloShopItem::OnDeselect() {
  if (PlayerProfile* profile = Profile()) profile->UnequipBalo(baloType);
  DressAvatar();
  RaiseChange();
}

// Both events go out with the same type for wearing and for taking off, so a listener has to look
// at the profile to tell which happened.
void BaloShopItem::RaiseChange() const {
  Raise(&SelectBaloEvent::BaloType, baloType);
  Raise(&EquipBaloEvent::BaloType, baloType);
}

// The event's type is ignored because another tile's change may also alter this one's glow.
void BaloShopItem::SelectBaloEventCallBack(const SelectBaloEvent& /*e*/) { RefreshGlow(); }

const ShopTile::Texts& BaloShopItem::texts() const { return kTexts; }

std::optional<ShopTile::Row> BaloShopItem::FindRow() const {
  const GameManager* game = GameManager::Instance();
  // A missing manager or table becomes null, which RowOf turns into no row.
  return RowOf(game ? game->RawBaloData.Get() : nullptr, baloType);
}

std::string BaloShopItem::ValueName() const { return EnumName(baloType); }

std::string BaloShopItem::AdWatchKey() const { return PlayerPrefParamater::AdWatchCount(baloType); }

bool BaloShopItem::ReadOwned() {
  const PlayerProfile* profile = Profile();
  // No profile reads as not owned.
  return profile && profile->GetBaloUnlock(baloType);
}

void BaloShopItem::StoreOwned() {
  if (PlayerProfile* profile = Profile()) profile->SetUnlockBalo(baloType);
}

bool BaloShopItem::IsWorn() const {
  const PlayerProfile* profile = Profile();
  if (!profile) return false;
  const auto& worn = profile->EquippedBalos;
  // With no balos worn, begin equals end and the result is false.
  return std::find(worn.begin(), worn.end(), baloType) != worn.end();
}

// A type without an entry in balos gives null, and SetInfo then leaves the image alone.
engine::Sprite* BaloShopItem::Icon(const SpriteCollection& sprites) const { return IconOf(sprites.balos, baloType); }
