/*
 * Sells and wears one shirt through ShopTile, from its row in the game's shirt table to the
 * avatar's back. The profile holds both the unlocked shirts and the single one worn, and the tile
 * keeps no copy of either, so its answers follow the profile. Wear changes the worn shirt and
 * announces it, and the select event returns to the enabled shirt tiles to refresh their glow.
 */
#include "Scripts/UI/SkinShop/ShirtShopItem.h"

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Event/EquipShirtEvent.h"
#include "Scripts/Event/SelectShirtEvent.h"
#include "Scripts/GameManger/GameManager.h"

namespace {
const ShopTile::Texts kTexts{"shirt",
                             "watch_Shirt_shop_",
                             "RawShirtData for ShirtType {0} not found.",
                             "Not enough gold to purchase this shirt.",
                             "Not enough gems to purchase this shirt.",
                             true,
                             true,
                             true,
                             true};
}  // namespace

void ShirtShopItem::OnEnable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(this,
                                                                              &ShirtShopItem::SelectShirtEventCallBack);
}

void ShirtShopItem::OnDisable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().RemoveListener(
      this, &ShirtShopItem::SelectShirtEventCallBack);
}

void ShirtShopItem::Wear(::ShirtType worn, bool reported) {
  if (PlayerProfile* profile = Profile()) {
    // Overwriting the slot takes the former shirt off: going from Default to another shirt needs
    // no OnDeselect in between.
    profile->ShirtType = worn;
    profile->Save();
  }
  // Follows the write above, because the avatar is dressed from the profile and not from the worn
  // argument.
  DressAvatar();
  // Carries the shirt now on, which after a deselect is Default and not this tile's shirtType.
  Raise(&SelectShirtEvent::ShirtType, worn);
  Raise(&EquipShirtEvent::ShirtType, worn);
  if (reported) Report("equip_shirt");
}

void ShirtShopItem::SelectShirtEventCallBack(const SelectShirtEvent& /*e*/) { RefreshGlow(); }

const ShopTile::Texts& ShirtShopItem::texts() const { return kTexts; }

std::optional<ShopTile::Row> ShirtShopItem::FindRow() const {
  const GameManager* game = GameManager::Instance();
  return RowOf(game ? game->RawShirtData.Get() : nullptr, shirtType);
}

std::string ShirtShopItem::ValueName() const { return EnumName(shirtType); }

std::string ShirtShopItem::AdWatchKey() const { return PlayerPrefParamater::AdWatchCount(shirtType); }

// The two bodies' own shirts are always owned; they are marked so in memory and saved with the next save.
bool ShirtShopItem::ReadOwned() {
  PlayerProfile* profile = Profile();
  if (!profile) return false;
  // Unlocking here, before the answer is read, makes both default shirts owned even in a profile
  // that has never stored them.
  if (shirtType == ::ShirtType::Default || shirtType == ::ShirtType::GirlDefault) profile->SetUnlockShirt(shirtType);
  return profile->GetShirtUnlock(shirtType);
}

void ShirtShopItem::StoreOwned() {
  if (PlayerProfile* profile = Profile()) profile->SetUnlockShirt(shirtType);
}

bool ShirtShopItem::IsWorn() const {
  const PlayerProfile* profile = Profile();
  return profile && profile->ShirtType == shirtType;
}

engine::Sprite* ShirtShopItem::Icon(const SpriteCollection& sprites) const { return IconOf(sprites.shirts, shirtType); }
