/*
 * Takes level 3 with nothing required to row 4's requirement; a null table counts as a missing row
 * and gives the fallback.
 */
#include "Scripts/Data/JobLevelRequirement.h"

#include "Scripts/Data/JobProgressData.h"

int JobLevelRequirement::OrNextRow(int required, int level, const BaseJobData* table, bool& fellBack) {
  fellBack = false;
  if (required > 0 || level >= JobProgressData::kMaxLevel) return required;
  const auto next = table ? table->GetLevelInfo(level + 1) : std::nullopt;
  fellBack = !next;
  return next ? next->requiredExp : kFallbackRequiredExp;
}
