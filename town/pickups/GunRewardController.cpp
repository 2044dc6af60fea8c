/*
 * Keeps a gun pick-up listening for select events while it is enabled, and hides it once its own
 * gun is both selected and owned. Ownership comes from the gun tile's ReadOwned, with no separate
 * map key.
 */
#include "town/pickups/GunRewardController.h"

#include "Scripts/Event/SelectGunEvent.h"

namespace {
const ShopTile::Texts kTexts{"gun",
                             "reward_gun_",
                             "RawRifleData for GunType {0} not found.",
                             "Not enough gold to purchase this gun.",
                             "Not enough gems to purchase this gun.",
                             false,
                             false,
                             false,
                             false};
}  // namespace

void GunRewardController::OnEnable() {
  GunShopItem::OnEnable();
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(this, &GunRewardController::OnSelected);
}

void GunRewardController::OnDisable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().RemoveListener(this,
                                                                                 &GunRewardController::OnSelected);
  GunShopItem::OnDisable();
}

void GunRewardController::OnSelected(const SelectGunEvent& e) {
  // Selection alone is not enough: an event for this gun while it is not owned leaves the pick-up
  // standing, so it can still be bought. The cheap type test runs first and spares other guns the
  // ownership read.
  if (e.GunType == gunType && ReadOwned()) gameObject()->SetActive(false);
}

const ShopTile::Texts& GunRewardController::texts() const { return kTexts; }
