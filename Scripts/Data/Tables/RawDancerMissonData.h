/*
 * Plain row of a show's stage, rewards, bot count and duration, zero until filled.
 */
#pragma once

#include "Scripts/Data/Enums/DanceStage.h"

// One dance show.
class RawDancerMissonData {
 public:
  ::DanceStage DanceStage{};
  int JobExp = 0;
  int Salary = 0;
  int Cup = 0;
  int botQuantity = 0;
  float missionDuration = 0.0f;
};
