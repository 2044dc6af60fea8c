#pragma once

#include <string>
#include <vector>

#include "Scripts/Data/Content/ContentRules.h"
#include "Scripts/Data/Tables/RawChainQuest.h"
#include "Scripts/Data/Tables/RawChatData.h"
#include "Scripts/Data/Tables/RawChestReward.h"
#include "Scripts/Data/Tables/RawFlag.h"
#include "Scripts/Data/Tables/RawHouse.h"
#include "Scripts/Data/Tables/RawHouseUnlock.h"
#include "Scripts/Data/Tables/RawRewardInterData.h"
#include "Scripts/Data/Tables/RawRewardRemoveData.h"
#include "Scripts/Data/Tables/RawTrashReward.h"

// Rewards, offers, houses and the town's texts.
class TownContentChecks {
 public:
  static void CheckChestRewards(const std::vector<RawChestReward>& rows, ProblemList& problems);
  static void CheckTrashRewards(const std::vector<RawTrashReward>& rows, ProblemList& problems);
  // The idle offer's ladder fills only with more than three rows.
  static void CheckIdleOffer(const std::vector<RawRewardInterData>& rows, ProblemList& problems);
  static void CheckAdvertLadder(const std::vector<RawRewardRemoveData>& rows, ProblemList& problems);
  // Unique pieces, ids 1..n in each room, rooms of their own house, and the pieces
  // the floor rules and the ceiling look for.
  static void CheckHouses(const std::vector<RawHouse>& rows, ProblemList& problems);
  static void CheckHouseUnlocks(const std::vector<RawHouseUnlock>& rows, ProblemList& problems);
  static void CheckChats(const std::vector<RawChatData>& rows, ProblemList& problems);
  // One row per flag, in FlagType order, named as its value with blanks for "_".
  static void CheckFlags(const std::vector<RawFlag>& rows, ProblemList& problems);
  static void CheckChainQuests(const std::vector<RawChainQuest>& rows, ProblemList& problems);
  static void CheckBotNames(const std::vector<std::string>& names, ProblemList& problems);

  // House1 holds the rooms Floor_1_Entrance to Floor_2_CommonRoom, House2 the rest.
  static HouseType HouseOfRoom(RoomType room);
};
