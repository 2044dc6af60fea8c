/*
 * A plain row pairing one backpack with its purchase kind and amounts, zero by default.
 */
#pragma once

#include "Scripts/Data/Enums/BaloType.h"
#include "Scripts/Data/Enums/BuyType.h"

// Price of a backpack.
class RawBaloData {
 public:
  ::BaloType BaloType{};
  ::BuyType BuyType{};
  int CountVid = 0;
  bool DoubleVid = false;
  int Gem = 0;
  int Dolla = 0;
  int Cup = 0;
};
