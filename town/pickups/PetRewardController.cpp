/*
 * Hides a pet pick-up when its pet is selected, or at start when the profile already names that
 * pet. Ownership plays no part in either test.
 */
#include "town/pickups/PetRewardController.h"

#include "Scripts/Event/SelectPetEvent.h"

namespace {
const ShopTile::Texts kTexts{"pet",
                             "reward_pet_",
                             "RawPetData for PetType {0} not found.",
                             "Not enough gold to purchase this pet.",
                             "Not enough gems to purchase this pet.",
                             false,
                             false,
                             false,
                             false};
}  // namespace

void PetRewardController::OnEnable() {
  PetShopItem::OnEnable();
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(this, &PetRewardController::OnSelected);
}

void PetRewardController::OnDisable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().RemoveListener(this,
                                                                                 &PetRewardController::OnSelected);
  PetShopItem::OnDisable();
}

void PetRewardController::OnSelected(const SelectPetEvent& e) {
  if (e.PetType == petType) gameObject()->SetActive(false);
}

// An owned pet that is not the current one stays on the map, and walking into it then equips it
// without a purchase. With no profile the answer is false, so the pick-up stays visible.
bool PetRewardController::HiddenAtStart() {
  // The profile can be null, so it is tested before its PetType is read.
  const PlayerProfile* profile = Profile();
  return profile && profile->PetType == petType;
}

const ShopTile::Texts& PetRewardController::texts() const { return kTexts; }
