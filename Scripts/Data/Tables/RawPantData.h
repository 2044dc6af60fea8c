#pragma once

#include "Scripts/Data/Enums/BuyType.h"
#include "Scripts/Data/Enums/PantsType.h"

// Price of a pair of pants.
class RawPantData {
 public:
  ::PantsType PantsType{};
  ::BuyType BuyType{};
  int CountVid = 0;
  bool DoubleVid = false;
  int Gem = 0;
  int Dolla = 0;
  int Cup = 0;
};
