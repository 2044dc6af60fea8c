/*
 * Gives each distinct row of the house table a position and keeps the built state of every piece
 * at its position in a list kept in the settings store. Construction builds the index map first
 * and loads second, because loading sizes and filters the stored lists by the number of pieces.
 * Lookups by house, room and id go through the map to a position; an unlock or a pad change alters
 * the lists and then saves the whole state. The stored lists hold positions, not ids, so
 * reordering the table's rows changes which piece a stored value means.
 */
#include "Scripts/Data/BuildHomeProfile.h"

#include <algorithm>

#include "Scripts/Data/HouseLastUnlockText.h"
#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/PlayerPrefsExtension.h"
#include "Scripts/Data/Tables/RawHouseData.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

}  // namespace

BuildHomeProfile::BuildHomeProfile(const RawHouseData* rawData)
    : HOME_KEY(PlayerPrefParamater::HOME_KEY),
      LAST_UNLOCK_KEY(PlayerPrefParamater::LAST_UNLOCK_KEY),
      ACTIVE_ITEMS_KEY(PlayerPrefParamater::ACTIVE_ITEMS_KEY) {
  BuildIndexMap(rawData);
  Load();
}

// Without a table the map stays empty, so later lookups fail and unlocks change nothing.
void BuildHomeProfile::BuildIndexMap(const RawHouseData* rawData) {
  itemIndexMap.clear();
  if (!rawData) {
    engine::Log::Warning("BuildHomeProfile: no house table; no piece can be built");
    return;
  }
  int counter = 0;
  for (const RawHouse& row : rawData->rawHouses) {
    const Piece piece{row.HouseType, row.RoomType, row.Id};
    // A repeated row is skipped without using up a position, so positions run from 0 without gaps
    // and match PieceCount: rows A, A, B give A 0 and B 1.
    if (itemIndexMap.count(piece) != 0) {
      engine::Log::WarningF("Duplicate RawHouse entry: {0}-{1}-{2}", EnumName(row.HouseType), EnumName(row.RoomType),
                            row.Id);
      continue;
    }
    itemIndexMap.emplace(piece, counter++);
  }
}

void BuildHomeProfile::Load() {
  LoadHomeItems();
  LoadLastUnlock();
  bFloor1Houise1 = PlayerPrefsExtension::GetFlag(PlayerPrefParamater::BuildFloor1House1);
  bFloor1Houise2 = PlayerPrefsExtension::GetFlag(PlayerPrefParamater::BuildFloor1House2);
  bFloor2Houise1 = PlayerPrefsExtension::GetFlag(PlayerPrefParamater::BuildFloor2House1);
  bFloor2Houise2 = PlayerPrefsExtension::GetFlag(PlayerPrefParamater::BuildFloor2House2);
  bFloor3Houise2 = PlayerPrefsExtension::GetFlag(PlayerPrefParamater::BuildFloor3House2);
  LoadActiveItems();
}

// A bad piece reads as unbuilt in its own place; pieces added to the table later start unbuilt.
void BuildHomeProfile::LoadHomeItems() {
  homeItems.clear();
  if (Store().HasKey(HOME_KEY)) homeItems = PlayerPrefsExtension::GetPositionalListInt(HOME_KEY);
  // Three stored values and five pieces give two zeros at the end. A longer list is kept whole, so
  // after this every mapped position is a valid index into homeItems.
  if (static_cast<int>(homeItems.size()) < PieceCount()) homeItems.resize(PieceCount(), 0);
}

void BuildHomeProfile::LoadLastUnlock() {
  // Set before the early return, so a missing or unreadable entry gives this default and not the
  // piece of an earlier load.
  lastUnlockedItem = Piece{::HouseType::House1, ::RoomType::Floor_1_Entrance, 0};
  if (!Store().HasKey(LAST_UNLOCK_KEY)) return;
  const std::string text = Store().GetString(LAST_UNLOCK_KEY, "");
  if (const auto piece = HouseLastUnlockText::Read(text)) {
    lastUnlockedItem = Piece{piece->house, piece->room, piece->id};
  } else {
    engine::Log::WarningF("{0}: \"{1}\" names no house piece; ignored", LAST_UNLOCK_KEY, text);
  }
}

// A shown pad must name a piece of the table.
void BuildHomeProfile::LoadActiveItems() {
  activeItems.clear();
  for (const int index : PlayerPrefsExtension::GetListInt(ACTIVE_ITEMS_KEY)) {
    // With 10 pieces only 0 to 9 pass; a larger index can remain from a longer table.
    if (index < 0 || index >= PieceCount()) {
      engine::Log::WarningF("{0}: piece {1} is not in the house table; dropped", ACTIVE_ITEMS_KEY, index);
      continue;
    }
    activeItems.push_back(index);
  }
}

// Keys and formats must mirror those Load reads.
void BuildHomeProfile::Save() const {
  PlayerPrefsExtension::SetListInt(HOME_KEY, homeItems);
  const auto& [house, room, id] = lastUnlockedItem;
  Store().SetString(LAST_UNLOCK_KEY, HouseLastUnlockText::Write({house, room, id}));
  Store().SetInt(PlayerPrefParamater::BuildFloor1House1, bFloor1Houise1 ? 1 : 0);
  Store().SetInt(PlayerPrefParamater::BuildFloor2House1, bFloor2Houise1 ? 1 : 0);
  Store().SetInt(PlayerPrefParamater::BuildFloor1House2, bFloor1Houise2 ? 1 : 0);
  Store().SetInt(PlayerPrefParamater::BuildFloor2House2, bFloor2Houise2 ? 1 : 0);
  Store().SetInt(PlayerPrefParamater::BuildFloor3House2, bFloor3Houise2 ? 1 : 0);
  PlayerPrefsExtension::SetListInt(ACTIVE_ITEMS_KEY, activeItems);
}

// Writes index only on success, so callers must test the result before using it.
bool BuildHomeProfile::TryGetItemIndex(::HouseType hType, ::RoomType rType, int id, int& index) const {
  const auto it = itemIndexMap.find(Piece{hType, rType, id});
  if (it == itemIndexMap.end()) return false;
  index = it->second;
  return true;
}

void BuildHomeProfile::UnlockHomeItem(::HouseType hType, ::RoomType rType, int id) {
  int index = 0;
  if (!TryGetItemIndex(hType, rType, id, index)) {
    engine::Log::WarningF("UnlockHomeItem failed: {0}-{1}-{2} không tồn tại trong RawHouseData.", EnumName(hType),
                          EnumName(rType), id);
    return;
  }
  // Unlocking a built piece again still makes it the last one and saves.
  homeItems[index] = 1;
  lastUnlockedItem = Piece{hType, rType, id};
  Save();
}

bool BuildHomeProfile::IsHomeItemUnlocked(::HouseType hType, ::RoomType rType, int id) const {
  int index = 0;
  // The lookup comes first, so homeItems is read only with a valid position.
  return TryGetItemIndex(hType, rType, id, index) && homeItems[index] == 1;
}

void BuildHomeProfile::SetItemActive(::HouseType hType, ::RoomType rType, int id, bool isActive) {
  int index = 0;
  if (!TryGetItemIndex(hType, rType, id, index)) return;
  const auto it = std::find(activeItems.begin(), activeItems.end(), index);
  // Showing a listed pad adds no second entry, and hiding an unlisted one removes nothing.
  if (isActive && it == activeItems.end()) activeItems.push_back(index);
  if (!isActive && it != activeItems.end()) activeItems.erase(it);
  Save();
}

float BuildHomeProfile::GetUnlockPercentByHouse(::HouseType houseType) const {
  int pieces = 0;
  int built = 0;
  for (const auto& [piece, index] : itemIndexMap) {
    if (std::get<0>(piece) != houseType) continue;
    ++pieces;
    if (homeItems[index] == 1) ++built;
  }
  // A house without rows gives 0 instead of a division by zero; 3 built of 8 give 37.5.
  if (pieces == 0) return 0.0f;
  return static_cast<float>(built) / static_cast<float>(pieces) * 100.0f;
}
