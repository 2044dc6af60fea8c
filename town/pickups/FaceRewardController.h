#pragma once

#include "Scripts/UI/SkinShop/FaceShopItem.h"
#include "town/pickups/MapPickup.h"

class SelectFaceEvent;

// A face accessory pick-up on the map. It counts as owned when its map key or the
// profile says so, and hides whenever its accessory is worn or taken off.
class FaceRewardController : public MapPickup<FaceShopItem> {
  ENGINE_BEHAVIOUR(FaceRewardController, "FaceRewardController")

 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnSelected(const SelectFaceEvent& e);

 protected:
  const Texts& texts() const override;
  bool ReadOwned() override;
  void StoreOwned() override;
  bool PaysCups() const override { return false; }
  bool HiddenAtStart() override { return IsWorn(); }
};
