/*
 * Sells and wears one hat through ShopTile, with a single slot in the profile saying which hat is
 * on. Equipping writes hatType into that slot and deselecting writes Default, both by way of Wear,
 * so a new hat replaces the old one without a separate take-off step. The select event raised by
 * Wear makes the enabled hat tiles refresh their glow.
 */
#include "Scripts/UI/SkinShop/HatShopItem.h"

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Event/EquipHatEvent.h"
#include "Scripts/Event/SelectHatEvent.h"
#include "Scripts/GameManger/GameManager.h"

namespace {
const ShopTile::Texts kTexts{"hat",
                             "watch_Hat_shop_",
                             "RawHatData for HatType {0} not found.",
                             "Not enough gold to purchase this hat.",
                             "Not enough gems to purchase this hat.",
                             false,
                             true,
                             true,
                             true};
}  // namespace

void HatShopItem::OnEnable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(this,
                                                                              &HatShopItem::SelectHatEventCallBack);
}

void HatShopItem::OnDisable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().RemoveListener(this,
                                                                                 &HatShopItem::SelectHatEventCallBack);
}

void HatShopItem::Wear(::HatType worn, bool reported) {
  // Without a profile nothing is stored, yet the avatar is still dressed and both events go out.
  if (PlayerProfile* profile = Profile()) {
    profile->HatType = worn;
    profile->Save();
  }
  DressAvatar();
  // Raised after the slot is written, so a listener that looks at the profile finds the new hat
  // there.
  Raise(&SelectHatEvent::HatType, worn);
  Raise(&EquipHatEvent::HatType, worn);
  if (reported) Report("equip_hat");
}

void HatShopItem::SelectHatEventCallBack(const SelectHatEvent& /*e*/) { RefreshGlow(); }

const ShopTile::Texts& HatShopItem::texts() const { return kTexts; }

std::optional<ShopTile::Row> HatShopItem::FindRow() const {
  const GameManager* game = GameManager::Instance();
  return RowOf(game ? game->RawHatData.Get() : nullptr, hatType);
}

std::string HatShopItem::ValueName() const { return EnumName(hatType); }

std::string HatShopItem::AdWatchKey() const { return PlayerPrefParamater::AdWatchCount(hatType); }

bool HatShopItem::ReadOwned() {
  const PlayerProfile* profile = Profile();
  return profile && profile->GetHatUnlock(hatType);
}

void HatShopItem::StoreOwned() {
  if (PlayerProfile* profile = Profile()) profile->SetUnlockHat(hatType);
}

bool HatShopItem::IsWorn() const {
  const PlayerProfile* profile = Profile();
  // One slot means one worn type: once a hat is taken off the slot holds Default, and the Default
  // tile answers true.
  return profile && profile->HatType == hatType;
}

engine::Sprite* HatShopItem::Icon(const SpriteCollection& sprites) const { return IconOf(sprites.hats, hatType); }
