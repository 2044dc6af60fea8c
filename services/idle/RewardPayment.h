#pragma once

// services/idle: the idle offer that opens by itself while the player stands
// in the town (IdleInterPanel, its rungs RewardInterItem) and the rewarded-video
// ladder it leads to (RemoveRewardPanel, its rows RemoveRewardItem). They read
// the reward tables through the game manager, pay into the live profile, ask
// the ad manager for adverts and freeze the HUD, the camera and the avatar
// while open. The screen hub and the rating prompt reach them; nothing here
// saves progress.

#include <string>

#include <fmt/format.h>

#include "Scripts/Data/Enums/RewardType.h"
#include "Scripts/Data/PlayerProfile.h"

// What a reward row pays: gems for a Diamond row, gold for any other. The idle
// ladder's and the advert ladder's rows share these columns.
class RewardPayment {
 public:
  template <typename Row>
  static int Amount(const Row& row) {
    return row.RewardType == RewardType::Diamond ? row.Gem : row.Dolla;
  }
  template <typename Row>
  static std::string AmountText(const Row& row) {
    return fmt::format("{0}", Amount(row));
  }
  // Memory only; the profile is saved at its next save.
  template <typename Row>
  static void Pay(const Row& row, PlayerProfile& profile) {
    if (row.RewardType == RewardType::Diamond) profile.ChangeGem(row.Gem);
    else profile.ChangeGold(row.Dolla);
  }
};
