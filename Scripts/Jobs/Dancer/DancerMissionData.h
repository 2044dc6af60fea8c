/*
 * Adapts a dance mission to the mission box: pay, cup and duration are read from the mission row
 * on every call, the icon is looked up by job type, and the text is a fixed line.
 */
#pragma once

#include <string>

#include "Scripts/Data/Tables/RawDancerInfoData.h"
#include "Scripts/Data/Tables/RawDancerMissonData.h"
#include "Scripts/Interface/IMissionData.h"

// The mission box's view of a dance show; the show's progress is never shown.
class DancerMissionData final : public IMissionData {
 public:
  // Both rows are bound by reference, so they must outlive this object.
  DancerMissionData(const RawDancerMissonData& missionData, const RawDancerInfoData& danceInfo, JobType jobType)
      : missionData(missionData), danceInfo(danceInfo), jobType(jobType) {}

  int Salary() const override { return missionData.Salary; }
  float MissionDuration() const override { return missionData.missionDuration; }
  int Cup() const override { return missionData.Cup; }
  engine::Sprite* JobIcon() const override { return IconOf(jobType); }
  std::string ProgressText() const override { return "Perform a dance show"; }
  // The line has no placeholder, so nothing is filled in.
  std::string GetFormattedProgress(int /*currentProgress*/) const override { return ProgressText(); }

  const RawDancerMissonData& missionData;
  const RawDancerInfoData& danceInfo;
  JobType jobType;
};
