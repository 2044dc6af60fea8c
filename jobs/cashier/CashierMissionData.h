/*
 * Answers the mission interface from one table row. ProgressText already holds the row's count and
 * one open slot, which GetFormattedProgress fills with the current count.
 */
#pragma once

#include <string>

#include "Scripts/Data/Tables/RawCashierMissonData.h"
#include "Scripts/Interface/IMissionData.h"

// The mission box's view of a cashier shift: customers served out of the row's count.
class CashierMissionData final : public IMissionData {
 public:
  CashierMissionData(const RawCashierMissonData& data, JobType jobType) : data(data), jobType(jobType) {}

  int Salary() const override { return data.Salary; }
  float MissionDuration() const override { return data.missionDuration; }
  int Cup() const override { return data.Cup; }
  engine::Sprite* JobIcon() const override { return IconOf(jobType); }
  std::string ProgressText() const override;
  std::string GetFormattedProgress(int currentProgress) const override { return Fill(ProgressText(), currentProgress); }

  // Held by reference, not copied, so the row must outlive this object.
  const RawCashierMissonData& data;
  JobType jobType;
};
