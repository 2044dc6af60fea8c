/*
 * Plain price row for one shirt; its numbers start at zero and DoubleVid at false.
 */
#pragma once

#include "Scripts/Data/Enums/BuyType.h"
#include "Scripts/Data/Enums/ShirtType.h"

// Price of a shirt.
class RawShirtData {
 public:
  ::ShirtType ShirtType{};
  ::BuyType BuyType{};
  int CountVid = 0;
  bool DoubleVid = false;
  int Gem = 0;
  int Dolla = 0;
  int Cup = 0;
};
