#pragma once

#include "Scripts/Data/Enums/BuyType.h"
#include "Scripts/Data/Enums/HatType.h"

// Price of a hat or hair.
class RawHatData {
 public:
  ::HatType HatType{};
  ::BuyType BuyType{};
  int CountVid = 0;
  bool DoubleVid = false;
  int Gem = 0;
  int Dolla = 0;
  int Cup = 0;
};
