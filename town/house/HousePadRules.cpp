/*
 * Decides from the build state and the house table whether a pad shows after a given piece, and
 * sets the flags by which some pieces open several rooms at once. ShouldShow first rules out built
 * pads, then tries the next id, the floor flags, the room chain and the recorded pads.
 * CheckTriggerOpenFloor sets the flags that IsRoomUnlockedByFloorOpen reads, so it has to run
 * before the pads are asked.
 */
#include "town/house/HousePadRules.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Data/Tables/RawHouseData.h"

namespace {

// A piece of this name in this room opens the rooms of its flag.
struct FloorRule {
  HouseType house;
  RoomType room;
  const char* name;
  // Names a member rather than an object, so one static table serves whichever profile is passed
  // in.
  bool BuildHomeProfile::*flag;
  std::vector<RoomType> opens;
};

// Tried in this order; at most one applies to a piece.
const std::vector<FloorRule>& FloorRules() {
  static const std::vector<FloorRule> rules{
      {HouseType::House1,
       RoomType::Floor_1_Entrance,
       "Floor",
       &BuildHomeProfile::bFloor1Houise1,
       {RoomType::Floor_1_Kitchen, RoomType::Floor_1_LivingRoom, RoomType::Floor_1_Garage, RoomType::Floor_1_Backyard,
        RoomType::Floor_1_Bathroom}},
      {HouseType::House1,
       RoomType::Floor_2_Entrance,
       "Floor",
       &BuildHomeProfile::bFloor2Houise1,
       {RoomType::Floor_2_Bedroom, RoomType::Floor_2_Bathroom, RoomType::Floor_2_CommonRoom}},
      {HouseType::House2,
       RoomType::Floor_1_MainRoom,
       "Floor_1_MainRoom_UpStair_1",
       &BuildHomeProfile::bFloor1Houise2,
       {RoomType::Floor_2_Base}},
      {HouseType::House2,
       RoomType::Floor_2_Base,
       "Floor_2_Base_Floor",
       &BuildHomeProfile::bFloor2Houise2,
       {RoomType::Floor_2_Room_1, RoomType::Floor_2_Room_2, RoomType::Floor_2_Room_3, RoomType::Floor_2_Room_4}},
      {HouseType::House2,
       RoomType::Floor_2_Base,
       "Floor_2_Base_Upstair_1",
       &BuildHomeProfile::bFloor3Houise2,
       {RoomType::Floor_3}},
  };
  return rules;
}

// The rooms of house in ascending room order.
std::vector<RoomType> RoomsOf(const RawHouseData& table, HouseType house) {
  // The set drops repeats and sorts by enum value, so the order of the RoomType values decides
  // which room the chain opens next.
  std::set<RoomType> rooms;
  for (const RawHouse* row : table.GetHouse(house)) rooms.insert(row->RoomType);
  return {rooms.begin(), rooms.end()};
}

int LastIdOf(const RawHouseData& table, HouseType house, RoomType room) {
  // The highest id, not the number of rows; 0 for a room without rows.
  int last = 0;
  for (const RawHouse* row : table.GetRoom(house, room)) last = std::max(last, row->Id);
  return last;
}

}  // namespace

bool HousePadRules::ShouldShow(const BuildHomeProfile& home, const RawHouseData& table, const Piece& pad,
                               const Piece& last) {
  const auto& [house, room, id] = pad;
  const auto& [lastHouse, lastRoom, lastId] = last;
  // Has to come first, since a built pad can still match the rules below, such as a floor flag
  // that stays set.
  if (home.IsHomeItemUnlocked(house, room, id)) return false;
  if (house == lastHouse && room == lastRoom && id == lastId + 1) return true;
  if (IsRoomUnlockedByFloorOpen(home, pad)) return true;
  if (OpensByRoomChain(home, table, pad, last)) return true;
  return IsShownOrFirst(home, pad);
}

bool HousePadRules::IsRoomUnlockedByFloorOpen(const BuildHomeProfile& home, const Piece& pad) {
  const auto& [house, room, id] = pad;
  if (id != 1) return false;
  // No room appears in two rules of the same house, so the first match settles the answer.
  for (const FloorRule& rule : FloorRules())
    if (rule.house == house && std::find(rule.opens.begin(), rule.opens.end(), room) != rule.opens.end())
      return home.*rule.flag;
  return false;
}

void HousePadRules::CheckTriggerOpenFloor(BuildHomeProfile& home, const RawHouse& row) {
  for (const FloorRule& rule : FloorRules()) {
    // The name is needed as well: two rules share House2 and Floor_2_Base and differ only in it.
    if (rule.house != row.HouseType || rule.room != row.RoomType || row.Name != rule.name) continue;
    home.*rule.flag = true;
    return;
  }
}

// The last piece of a room opens pad 1 of the next room; a next room of a
// single piece passes the chain on.
bool HousePadRules::OpensByRoomChain(const BuildHomeProfile& home, const RawHouseData& table, const Piece& pad,
                                     const Piece& last) {
  const auto& [lastHouse, lastRoom, lastId] = last;
  if (std::get<0>(pad) != lastHouse) return false;
  const std::vector<RoomType> rooms = RoomsOf(table, lastHouse);
  const auto at = std::find(rooms.begin(), rooms.end(), lastRoom);
  if (at == rooms.end()) return false;
  // The id that must be the highest of room j for the chain to go on. If piece 4 of 4 was built
  // last, pad 1 of the next room opens. If that room has one piece, k = 1 matches there too and
  // pad 1 of the room after it also opens; if it has three, 1 is not 3 and the chain stops.
  int k = lastId;
  for (auto j = at; j != rooms.end(); ++j) {
    if (k != LastIdOf(table, lastHouse, *j) || std::next(j) == rooms.end()) return false;
    const Piece next{lastHouse, *std::next(j), 1};
    if (pad == next && !home.IsHomeItemUnlocked(lastHouse, *std::next(j), 1)) return true;
    k = 1;
  }
  return false;
}

bool HousePadRules::IsShownOrFirst(const BuildHomeProfile& home, const Piece& pad) {
  const auto& [house, room, id] = pad;
  int index = 0;
  // The index is only used once the lookup has succeeded; a piece without one cannot have been
  // recorded as shown.
  if (home.TryGetItemIndex(house, room, id, index) &&
      std::find(home.activeItems.begin(), home.activeItems.end(), index) != home.activeItems.end())
    return true;
  // Needs no earlier build or record, so a new profile has a pad to begin with.
  return pad == Piece{HouseType::House1, RoomType::Floor_1_Entrance, 1};
}
