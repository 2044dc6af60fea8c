/*
 * Answers house queries at three depths: all pieces of a house, the pieces of one room, or a
 * single piece by house, room and id. The results point into rawHouses, so they stay valid only
 * while that vector is not resized.
 */
#include "Scripts/Data/Tables/RawHouseData.h"

#include "Scripts/Data/TableLookup.h"

const RawHouse* RawHouseData::Find(HouseType house, RoomType room, int id) const {
  return TableLookup::First(
      rawHouses, [&](const RawHouse& row) { return row.HouseType == house && row.RoomType == room && row.Id == id; });
}

std::vector<const RawHouse*> RawHouseData::GetHouse(HouseType house) const {
  return TableLookup::All(rawHouses, [house](const RawHouse& row) { return row.HouseType == house; });
}

std::vector<const RawHouse*> RawHouseData::GetRoom(HouseType house, RoomType room) const {
  return TableLookup::All(rawHouses,
                          [&](const RawHouse& row) { return row.HouseType == house && row.RoomType == room; });
}
