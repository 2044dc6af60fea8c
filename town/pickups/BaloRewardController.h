#pragma once

#include "Scripts/UI/SkinShop/BaloShopItem.h"
#include "town/pickups/MapPickup.h"

class SelectBaloEvent;

// A backpack pick-up on the map. It counts as owned when its map key or the
// profile says so, and hides whenever its backpack is worn or taken off.
class BaloRewardController : public MapPickup<BaloShopItem> {
  ENGINE_BEHAVIOUR(BaloRewardController, "BaloRewardController")

 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnSelected(const SelectBaloEvent& e);

 protected:
  const Texts& texts() const override;
  bool ReadOwned() override;
  void StoreOwned() override;
  bool PaysCups() const override { return false; }
  bool HiddenAtStart() override { return IsWorn(); }
};
