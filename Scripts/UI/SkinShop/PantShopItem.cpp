/*
 * Sells and wears one pair of pants through ShopTile, keeping the pair that is on in the profile's
 * PantsType slot. Wear serves both putting on and taking off: it saves the slot, dresses the
 * avatar, then raises the events that make the enabled pants tiles refresh their glow. Ownership
 * comes from the profile too, with the two default pairs unlocked as they are read.
 */
#include "Scripts/UI/SkinShop/PantShopItem.h"

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Event/EquipPantEvent.h"
#include "Scripts/Event/SelectPantEvent.h"
#include "Scripts/GameManger/GameManager.h"

namespace {
const ShopTile::Texts kTexts{"pant",
                             "watch_Pant_shop_",
                             "RawPantData for PantsType {0} not found.",
                             "Not enough gold to purchase this pant.",
                             "Not enough gems to purchase this pant.",
                             true,
                             true,
                             true,
                             true};
}  // namespace

void PantShopItem::OnEnable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(this,
                                                                              &PantShopItem::SelectPantEventCallBack);
}

void PantShopItem::OnDisable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().RemoveListener(
      this, &PantShopItem::SelectPantEventCallBack);
}

void PantShopItem::Wear(::PantsType worn, bool reported) {
  if (PlayerProfile* profile = Profile()) {
    profile->PantsType = worn;
    // Saves the choice at once, and with it any unlock that ReadOwned has so far marked only in
    // memory.
    profile->Save();
  }
  DressAvatar();
  Raise(&SelectPantEvent::PantType, worn);
  Raise(&EquipPantEvent::PantsType, worn);
  // OnDeselect passes false, so going back to Default is not reported as equipping.
  if (reported) Report("equip_pant");
}

void PantShopItem::SelectPantEventCallBack(const SelectPantEvent& /*e*/) { RefreshGlow(); }

const ShopTile::Texts& PantShopItem::texts() const { return kTexts; }

std::optional<ShopTile::Row> PantShopItem::FindRow() const {
  const GameManager* game = GameManager::Instance();
  return RowOf(game ? game->RawPantData.Get() : nullptr, pantsType);
}

std::string PantShopItem::ValueName() const { return EnumName(pantsType); }

std::string PantShopItem::AdWatchKey() const { return PlayerPrefParamater::AdWatchCount(pantsType); }

// The two bodies' own pants are always owned; they are marked so in memory and saved with the next save.
bool PantShopItem::ReadOwned() {
  PlayerProfile* profile = Profile();
  if (!profile) return false;
  // Has to come before the read below, so that these two pairs count as owned without a purchase;
  // for other types the stored unlock decides. Repeating it on later reads changes nothing.
  if (pantsType == ::PantsType::Default || pantsType == ::PantsType::GirlDefault) profile->SetUnlockPant(pantsType);
  return profile->GetPantUnlock(pantsType);
}

void PantShopItem::StoreOwned() {
  if (PlayerProfile* profile = Profile()) profile->SetUnlockPant(pantsType);
}

bool PantShopItem::IsWorn() const {
  const PlayerProfile* profile = Profile();
  // Without a profile no pair counts as worn, not even the Default.
  return profile && profile->PantsType == pantsType;
}

engine::Sprite* PantShopItem::Icon(const SpriteCollection& sprites) const { return IconOf(sprites.pants, pantsType); }
