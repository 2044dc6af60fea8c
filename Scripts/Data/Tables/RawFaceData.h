/*
 * Plain price row for one face accessory; its numbers start at zero and DoubleVid at false.
 */
#pragma once

#include "Scripts/Data/Enums/BuyType.h"
#include "Scripts/Data/Enums/FaceType.h"

// Price of a face accessory.
class RawFaceData {
 public:
  ::FaceType FaceType{};
  ::BuyType BuyType{};
  int CountVid = 0;
  bool DoubleVid = false;
  int Gem = 0;
  int Dolla = 0;
  int Cup = 0;
};
