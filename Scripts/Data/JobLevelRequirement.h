#pragma once

#include "Scripts/Data/BaseJobData.h"

// How much experience a job's level bar counts to, where the profile's
// requirement asks for nothing: the next level's row, or 1000 without one.
class JobLevelRequirement {
 public:
  static constexpr int kFallbackRequiredExp = 1000;

  // required as it is when above 0 or from the top level on; otherwise the
  // next row's requirement, or the fallback (and fellBack set) without a row.
  static int OrNextRow(int required, int level, const BaseJobData* table, bool& fellBack);
};
