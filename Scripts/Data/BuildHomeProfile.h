#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Scripts/Data/Enums/HouseType.h"
#include "Scripts/Data/Enums/RoomType.h"

class RawHouseData;

// Which house pieces are built, which build pads are shown, which floors are open
// and the piece built last.
class BuildHomeProfile {
 public:
  // A house piece: house, room and item id within the room.
  using Piece = std::tuple<::HouseType, ::RoomType, int>;

  explicit BuildHomeProfile(const RawHouseData* rawData);

  void BuildIndexMap(const RawHouseData* rawData);
  void Load();
  // Writes the house state without flushing.
  void Save() const;

  bool TryGetItemIndex(::HouseType hType, ::RoomType rType, int id, int& index) const;
  void UnlockHomeItem(::HouseType hType, ::RoomType rType, int id);
  bool IsHomeItemUnlocked(::HouseType hType, ::RoomType rType, int id) const;
  void SetItemActive(::HouseType hType, ::RoomType rType, int id, bool isActive);
  Piece GetLastUnlockedItem() const { return lastUnlockedItem; }
  float GetUnlockPercentByHouse(::HouseType houseType) const;

  std::string HOME_KEY;
  std::string LAST_UNLOCK_KEY;
  std::string ACTIVE_ITEMS_KEY;
  std::vector<int> homeItems;
  std::map<Piece, int> itemIndexMap;
  Piece lastUnlockedItem{::HouseType::House1, ::RoomType::Floor_1_Entrance, 0};
  bool bFloor1Houise1 = false;
  bool bFloor2Houise1 = false;
  bool bFloor1Houise2 = false;
  bool bFloor2Houise2 = false;
  bool bFloor3Houise2 = false;
  std::vector<int> activeItems;

 private:
  int PieceCount() const { return static_cast<int>(itemIndexMap.size()); }
  void LoadHomeItems();
  void LoadLastUnlock();
  void LoadActiveItems();
};
