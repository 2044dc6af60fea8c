#pragma once

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Event/SelectFaceEvent.h"
#include "Scripts/UI/SkinShop/FaceShopItem.h"
#include "town/pickups/WearableRewardController.h"

// The face accessory pick-up's kind.
struct FaceReward {
  using Tile = FaceShopItem;
  using Select = SelectFaceEvent;
  static constexpr const char* kName = "FaceRewardController";
  static constexpr auto kValue = &FaceShopItem::faceType;
  static constexpr auto kSelected = &SelectFaceEvent::FaceType;
  static constexpr auto kUnlockKey = &PlayerPrefParamater::UnlockFace;
  static constexpr ShopTile::Texts kTexts{"face", "reward_face_", "RawFaceData for FaceType {0} not found.",
                                          "Not enough gold to purchase this face.",
                                          "Not enough gems to purchase this face."};
};

// A face accessory pick-up on the map. It counts as owned when its map key or the
// profile says so, and hides whenever its accessory is worn or taken off.
using FaceRewardController = WearableRewardController<FaceReward>;
