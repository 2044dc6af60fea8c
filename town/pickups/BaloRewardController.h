#pragma once

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Event/SelectBaloEvent.h"
#include "Scripts/UI/SkinShop/BaloShopItem.h"
#include "town/pickups/WearableRewardController.h"

// The backpack pick-up's kind.
struct BaloReward {
  using Tile = BaloShopItem;
  using Select = SelectBaloEvent;
  static constexpr const char* kName = "BaloRewardController";
  static constexpr auto kValue = &BaloShopItem::baloType;
  static constexpr auto kSelected = &SelectBaloEvent::BaloType;
  static constexpr auto kUnlockKey = &PlayerPrefParamater::UnlockBalo;
  static constexpr ShopTile::Texts kTexts{"balo", "reward_balo_", "RawBaloData for BaloType {0} not found.",
                                          "Not enough gold to purchase this balo.",
                                          "Not enough gems to purchase this balo."};
};

// A backpack pick-up on the map. It counts as owned when its map key or the
// profile says so, and hides whenever its backpack is worn or taken off.
using BaloRewardController = WearableRewardController<BaloReward>;
