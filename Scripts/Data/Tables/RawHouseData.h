#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawHouse.h"
#include "engine/object/Object.h"

// The table of RawHouse rows, in the order they were authored.
class RawHouseData : public engine::Object {
 public:
  std::vector<RawHouse> rawHouses;

  const RawHouse* Find(HouseType house, RoomType room, int id) const;
  std::vector<const RawHouse*> GetHouse(HouseType house) const;
  std::vector<const RawHouse*> GetRoom(HouseType house, RoomType room) const;
};
