#pragma once

#include "Scripts/Data/Enums/BuyType.h"
#include "Scripts/Data/Enums/HouseType.h"

// How a house is unlocked.
class RawHouseUnlock {
 public:
  int Id = 0;
  ::BuyType BuyType{};
  int Qty = 0;
  ::HouseType HouseType{};
};
