/*
 * Hides a backpack pick-up when its item is selected and keeps its ownership in two places: a
 * settings key per item and the record the shop tile keeps. A purchase writes both, and a read
 * accepts either.
 */
#include "town/pickups/BaloRewardController.h"

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Event/SelectBaloEvent.h"
#include "engine/store/SettingsStore.h"

namespace {
const ShopTile::Texts kTexts{"balo",
                             "reward_balo_",
                             "RawBaloData for BaloType {0} not found.",
                             "Not enough gold to purchase this balo.",
                             "Not enough gems to purchase this balo.",
                             false,
                             false,
                             false,
                             false};
}  // namespace

void BaloRewardController::OnEnable() {
  BaloShopItem::OnEnable();
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(this, &BaloRewardController::OnSelected);
}

void BaloRewardController::OnDisable() {
  // Undoes OnEnable in reverse, so the listener is gone before the tile's own teardown runs.
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().RemoveListener(this,
                                                                                 &BaloRewardController::OnSelected);
  BaloShopItem::OnDisable();
}

void BaloRewardController::OnSelected(const SelectBaloEvent& e) {
  if (e.BaloType == baloType) gameObject()->SetActive(false);
}

const ShopTile::Texts& BaloRewardController::texts() const { return kTexts; }

// A key left without the profile's mark (a damaged list) is mended, so the item can be worn.
bool BaloRewardController::ReadOwned() {
  // An absent key reads as 0, which leaves the answer to the tile's record.
  const bool keyed = engine::SettingsStore::Current().GetInt(PlayerPrefParamater::UnlockBalo(baloType), 0) == 1;
  // Calling the tile's StoreOwned by name skips the override below, as the key is already 1. With
  // key 1 and no tile record, the record is written and the result is true.
  if (keyed && !BaloShopItem::ReadOwned()) BaloShopItem::StoreOwned();
  return keyed || BaloShopItem::ReadOwned();
}

void BaloRewardController::StoreOwned() {
  engine::SettingsStore::Current().SetInt(PlayerPrefParamater::UnlockBalo(baloType), 1);
  BaloShopItem::StoreOwned();
}
