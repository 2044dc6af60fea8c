#pragma once

#include "Scripts/UI/Inventory/GunShopItem.h"
#include "town/pickups/MapPickup.h"

class SelectGunEvent;

// A gun pick-up on the map. It shares the gun shop's ownership key and adds
// the row's cups; it hides for good once its gun is owned.
class GunRewardController : public MapPickup<GunShopItem> {
  ENGINE_BEHAVIOUR(GunRewardController, "GunRewardController")

 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnSelected(const SelectGunEvent& e);

 protected:
  const Texts& texts() const override;
  bool HiddenAtStart() override { return ReadOwned(); }
};
