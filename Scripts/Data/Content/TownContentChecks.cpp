/*
 * Checks the town tables once their rows are read: rewards, houses, chats, flags, quests and bot
 * names. Each public check takes one complete table and adds its findings to the ProblemList
 * without stopping, so a single run shows all of them. Rules about one row carry its zero-based
 * index; rules about the table as a whole are filed against the file. The helpers at the top hold
 * what several reward tables share.
 */
#include "Scripts/Data/Content/TownContentChecks.h"

#include <map>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "Scripts/Data/Tables/RawFlagData.h"
#include "engine/json/Json.h"

namespace {
// A house piece that must exist under this exact name; why goes into the problem text to say what
// depends on it.
struct RequiredPiece {
  HouseType house;
  RoomType room;
  const char* name;
  const char* why;
};

// Renaming one of these pieces in the house table needs the same change here, since CheckHouses
// compares the names letter by letter.
const std::vector<RequiredPiece>& RequiredNamedPieces() {
  static const std::vector<RequiredPiece> pieces = {
      {HouseType::House1, RoomType::Floor_1_Entrance, "Floor", "opens the ground floor"},
      {HouseType::House1, RoomType::Floor_2_Entrance, "Floor", "opens the upper floor"},
      {HouseType::House2, RoomType::Floor_1_MainRoom, "Floor_1_MainRoom_UpStair_1", "opens Floor_2_Base"},
      {HouseType::House2, RoomType::Floor_2_Base, "Floor_2_Base_Floor", "opens the four upper rooms"},
      {HouseType::House2, RoomType::Floor_2_Base, "Floor_2_Base_Upstair_1", "opens Floor_3"},
  };
  return pieces;
}

// Cash needs gold, Diamond needs gems, and any other type needs both. With gold 50 and gems 0, a
// Cash row passes and a Diamond row is reported.
void CheckPays(int row, RewardCollectType type, int gold, int gems, ProblemList& problems) {
  if (type != RewardCollectType::Diamond) problems.Require(gold > 0, row, "pays gold, so its gold must be above 0");
  if (type != RewardCollectType::Cash) problems.Require(gems > 0, row, "pays gems, so its gems must be above 0");
}

// Shared by the idle offer and the advert ladder. Any RewardType other than Diamond is taken to
// pay Dolla.
template <typename Row>
void CheckLadderRows(const std::vector<Row>& rows, ProblemList& problems) {
  ContentRules::UniqueIds(
      rows, [](const Row& row) { return row.id; }, "id", problems);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    if (row.RewardType == RewardType::Diamond) {
      ContentRules::Positive(static_cast<int>(i), "Gem", row.Gem, problems);
    } else {
      ContentRules::Positive(static_cast<int>(i), "Dolla", row.Dolla, problems);
    }
  }
}

// Tests the Rate column as draw weights: single rows may have 0, but the table needs at least one
// above it. An empty table also totals 0 and is reported.
template <typename Row>
void CheckTotalWeight(const std::vector<Row>& rows, ProblemList& problems) {
  // Wider than Rate, so a sum of many large weights does not overflow.
  long long total = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ContentRules::NotNegative(static_cast<int>(i), "Rate", rows[i].Rate, problems);
    // A negative Rate counts as 0 so that it cannot cancel a good one: 5 and -5 give 5, and just
    // the -5 is reported.
    total += std::max(rows[i].Rate, 0);
  }
  if (total <= 0) problems.AddFile("has no row with a Rate above 0, so nothing can be drawn");
}
}  // namespace

// Relies on the order of RoomType: the rooms of House1 come first and end with Floor_2_CommonRoom.
// A House1 room added after it would be counted to House2.
HouseType TownContentChecks::HouseOfRoom(RoomType room) {
  return room <= RoomType::Floor_2_CommonRoom ? HouseType::House1 : HouseType::House2;
}

void TownContentChecks::CheckChestRewards(const std::vector<RawChestReward>& rows, ProblemList& problems) {
  ContentRules::UniqueIds(
      rows, [](const RawChestReward& row) { return row.id; }, "id", problems);
  CheckTotalWeight(rows, problems);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    CheckPays(static_cast<int>(i), rows[i].RewardCollectType, rows[i].Cash, rows[i].Diamond, problems);
  }
}

void TownContentChecks::CheckTrashRewards(const std::vector<RawTrashReward>& rows, ProblemList& problems) {
  ContentRules::UniqueIds(
      rows, [](const RawTrashReward& row) { return row.id; }, "id", problems);
  CheckTotalWeight(rows, problems);
  for (std::size_t i = 0; i < rows.size(); ++i) ContentRules::Positive(static_cast<int>(i), "Q", rows[i].Q, problems);
}

// A table with fewer than 4 rows is reported, and the rows it has are still checked.
void TownContentChecks::CheckIdleOffer(const std::vector<RawRewardInterData>& rows, ProblemList& problems) {
  ContentRules::AtLeast(rows.size(), 4, problems);
  CheckLadderRows(rows, problems);
}

void TownContentChecks::CheckAdvertLadder(const std::vector<RawRewardRemoveData>& rows, ProblemList& problems) {
  if (rows.size() < 10) problems.AddFile("RawRewardRemoveData must contain at least 10 reward entries!");
  CheckLadderRows(rows, problems);
}

// Goes over the rows once, gathering what it saw, and then tests the rules that need the full
// table: ids without gaps, the required named pieces and the ceiling piece.
void TownContentChecks::CheckHouses(const std::vector<RawHouse>& rows, ProblemList& problems) {
  std::map<std::tuple<HouseType, RoomType, int>, int> seen;
  std::map<std::pair<HouseType, RoomType>, std::set<int>> rooms;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RawHouse& row = rows[i];
    const int index = static_cast<int>(i);
    // emplace does not replace an existing key, so the first row stands and each later copy is the
    // one reported.
    const bool fresh = seen.emplace(std::tuple{row.HouseType, row.RoomType, row.Id}, index).second;
    problems.Require(
        fresh, index,
        fmt::format("Duplicate RawHouse entry: {0}-{1}-{2}", EnumName(row.HouseType), EnumName(row.RoomType), row.Id));
    problems.Require(HouseOfRoom(row.RoomType) == row.HouseType, index,
                     EnumName(row.RoomType) + " is not a room of " + EnumName(row.HouseType));
    ContentRules::Positive(index, "Price", row.Price, problems);
    ContentRules::NotNegative(index, "Cup", row.Cup, problems);
    ContentRules::NotEmpty(index, "Name", row.Name, problems);
    // A set drops repeated ids, so a duplicate, already reported above, does not also upset the
    // count below.
    rooms[{row.HouseType, row.RoomType}].insert(row.Id);
  }
  for (const auto& [room, ids] : rooms) {
    const int expected = static_cast<int>(ids.size());
    // Distinct ids that start at 1 and end at their own count have no gap. Ids 1, 2, 4 are three
    // with a highest of 4, so they are reported. No set is empty here, since each room entry is
    // made by an insert.
    if (*ids.begin() != 1 || *ids.rbegin() != expected) {
      problems.AddFile(
          fmt::format("the ids of {0} {1} must run 1 to {2}", EnumName(room.first), EnumName(room.second), expected));
    }
  }
  for (const RequiredPiece& piece : RequiredNamedPieces()) {
    bool found = false;
    for (const RawHouse& row : rows)
      found = found || (row.HouseType == piece.house && row.RoomType == piece.room && row.Name == piece.name);
    if (!found) {
      problems.AddFile(fmt::format("no {0} {1} piece named \"{2}\" (it {3})", EnumName(piece.house),
                                   EnumName(piece.room), piece.name, piece.why));
    }
  }
  // This piece is required by its id, not its name, so renumbering the room's pieces can break the
  // rule.
  if (!seen.count({HouseType::House1, RoomType::Floor_2_CommonRoom, 5})) {
    problems.AddFile("no House1 Floor_2_CommonRoom piece 5 (it brings the ceiling)");
  }
}

// Rows must follow the HouseType enum. Video rows need a Qty above 0; Free rows may hold any Qty.
void TownContentChecks::CheckHouseUnlocks(const std::vector<RawHouseUnlock>& rows, ProblemList& problems) {
  ContentRules::InEnumOrder<HouseType>(
      rows, [](const RawHouseUnlock& row) { return row.HouseType; }, problems);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RawHouseUnlock& row = rows[i];
    const int index = static_cast<int>(i);
    problems.Require(row.BuyType == BuyType::Free || row.BuyType == BuyType::Video, index,
                     "BuyType must be Free or Video");
    if (row.BuyType == BuyType::Video)
      problems.Require(row.Qty > 0, index, "is unlocked by adverts, so Qty must be above 0");
    // Nothing else ever shows the second house's first pad.
    if (row.HouseType == HouseType::House2)
      problems.Require(row.BuyType == BuyType::Video, index,
                       "House2 is opened only by its adverts, so BuyType must be Video");
  }
}

void TownContentChecks::CheckChats(const std::vector<RawChatData>& rows, ProblemList& problems) {
  ContentRules::AtLeast(rows.size(), 1, problems);
  ContentRules::UniqueIds(
      rows, [](const RawChatData& row) { return row.id; }, "id", problems);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ContentRules::NotEmpty(static_cast<int>(i), "ChatContent", rows[i].ChatContent, problems);
  }
}

// Row number, FlagID and FlagType must all agree, counting from 0: the row at index 2 needs FlagID
// 2 and the flag in that enum place.
void TownContentChecks::CheckFlags(const std::vector<RawFlag>& rows, ProblemList& problems) {
  ContentRules::InEnumOrder<FlagType>(
      rows, [](const RawFlag& row) { return row.FlagType; }, problems);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RawFlag& row = rows[i];
    const int index = static_cast<int>(i);
    problems.Require(row.FlagID == index, index, "FlagID must be its row number " + std::to_string(index));
    // FlagName is compared after KeyOf has turned it into a key, so the test follows that
    // conversion and not the raw text.
    problems.Require(RawFlagData::KeyOf(row.FlagName) == EnumName(row.FlagType), index,
                     "FlagName \"" + engine::Json::Prefix(row.FlagName) + "\" does not name " + EnumName(row.FlagType));
    ContentRules::NotEmpty(index, "Flag", row.Flag, problems);
  }
}

void TownContentChecks::CheckChainQuests(const std::vector<RawChainQuest>& rows, ProblemList& problems) {
  ContentRules::UniqueIds(
      rows, [](const RawChainQuest& row) { return row.QuestId; }, "QuestId", problems);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RawChainQuest& row = rows[i];
    const int index = static_cast<int>(i);
    ContentRules::NotEmpty(index, "QuestDescription", row.QuestDescription, problems);
    ContentRules::Positive(index, "TargetQty", row.TargetQty, problems);
    ContentRules::Positive(index, "RewardQuantity", row.RewardQuantity, problems);
    // Other quest types may carry any JobType, None included.
    if (row.QuestType == QuestType::complete_specific_job) {
      problems.Require(row.JobType != JobType::None, index, "complete_specific_job needs a JobType other than None");
    }
  }
}

// Names are compared exactly, so two that differ in case count as different. The reported row is
// the name's place in the list, and for a duplicate it is the later one.
void TownContentChecks::CheckBotNames(const std::vector<std::string>& names, ProblemList& problems) {
  ContentRules::AtLeast(names.size(), 1, problems);
  std::set<std::string> seen;
  for (std::size_t i = 0; i < names.size(); ++i) {
    ContentRules::NotEmpty(static_cast<int>(i), "Name", names[i], problems);
    problems.Require(seen.insert(names[i]).second, static_cast<int>(i), "duplicate Name " + names[i]);
  }
}
