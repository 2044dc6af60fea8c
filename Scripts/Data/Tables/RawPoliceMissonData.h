/*
 * Plain mission row of robber count, rewards and duration, with numbers zero until filled.
 */
#pragma once

#include "Scripts/Data/Enums/PoliceMissonType.h"

// One police mission.
class RawPoliceMissonData {
 public:
  ::PoliceMissonType PoliceMissonType{};
  int RobberQuantity = 0;
  int JobExp = 0;
  int Salary = 0;
  int Cup = 0;
  float missionDuration = 0.0f;
};
