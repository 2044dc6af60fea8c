#pragma once

#include "Scripts/Data/Enums/BuyType.h"
#include "Scripts/Data/Enums/PetType.h"

// Price and world scale of a pet.
class RawPetData {
 public:
  ::PetType PetType{};
  ::BuyType BuyType{};
  int CountVid = 0;
  bool DoubleVid = false;
  int Gem = 0;
  int Dolla = 0;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  int Cup = 0;
};
