/*
 * Plain row with no logic; unfilled numbers read as 0 and DoubleVid as false.
 */
#pragma once

#include "Scripts/Data/Enums/BuyType.h"
#include "Scripts/Data/Enums/Cars.h"

// Price of a car.
class RawCarData {
 public:
  ::Cars Cars{};
  ::BuyType BuyType{};
  int CountVid = 0;
  bool DoubleVid = false;
  int Gem = 0;
  int Dolla = 0;
  int Cup = 0;
};
