/*
 * Adapts one mission table row and the robber total to the IMissionData interface.
 */
#pragma once

#include <string>

#include "Scripts/Data/Tables/RawPoliceMissonData.h"
#include "Scripts/Interface/IMissionData.h"

// The mission box's view of a police mission: robbers taken down out of the mission's total.
class PoliceMissionData final : public IMissionData {
 public:
  PoliceMissionData(const RawPoliceMissonData& data, int totalThieves, JobType jobType)
      : data(data), totalThieves(totalThieves), jobType(jobType) {}

  int Salary() const override { return data.Salary; }
  float MissionDuration() const override { return data.missionDuration; }
  int Cup() const override { return data.Cup; }
  engine::Sprite* JobIcon() const override { return IconOf(jobType); }
  std::string ProgressText() const override;
  // Two steps: with a total of 4, ProgressText yields "{0}/4", then Fill puts in the count, giving
  // 1/4 after the first robber.
  std::string GetFormattedProgress(int currentProgress) const override { return Fill(ProgressText(), currentProgress); }

  // Held by reference: the table row must outlive this object.
  const RawPoliceMissonData& data;
  int totalThieves;
  JobType jobType;
};
