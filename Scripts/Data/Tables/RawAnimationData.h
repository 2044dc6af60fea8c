/*
 * One row of plain values, with amounts at zero and the flag false until filled.
 */
#pragma once

#include "Scripts/Data/Enums/AnimationType.h"
#include "Scripts/Data/Enums/BuyType.h"

// Price of an animation.
class RawAnimationData {
 public:
  ::AnimationType AnimationType{};
  ::BuyType BuyType{};
  int CountVid = 0;
  bool DoubleVid = false;
  int Gem = 0;
  int Dolla = 0;
  int Cup = 0;
};
