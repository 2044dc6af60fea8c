#pragma once

#include "Scripts/UI/Inventory/PetShopItem.h"
#include "town/pickups/MapPickup.h"

class SelectPetEvent;

// A pet pick-up on the map: hidden while its pet is the one that follows the avatar.
class PetRewardController : public MapPickup<PetShopItem> {
  ENGINE_BEHAVIOUR(PetRewardController, "PetRewardController")

 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnSelected(const SelectPetEvent& e);

 protected:
  const Texts& texts() const override;
  bool PaysCups() const override { return false; }
  bool HiddenAtStart() override;
};
