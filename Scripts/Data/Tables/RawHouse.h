#pragma once

#include <string>

#include "Scripts/Data/Enums/HouseType.h"
#include "Scripts/Data/Enums/RoomType.h"

// One piece of a house, built on its pad.
class RawHouse {
 public:
  ::HouseType HouseType{};
  ::RoomType RoomType{};
  int Id = 0;
  int Price = 0;
  int Cup = 0;
  std::string Name;
};
