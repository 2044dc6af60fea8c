#pragma once

#include <string>

#include "Scripts/Data/Tables/RawDriverMissonData.h"
#include "Scripts/Interface/IMissionData.h"

// The mission box's view of a taxi ride: the pickup line until the passenger is
// aboard, then the transport line. The taxi manager flips the flag.
class DriverMissionData final : public IMissionData {
 public:
  DriverMissionData(const RawDriverMissonData& data, JobType jobType, bool isCustomerBoarded)
      : data(data), jobType(jobType), isCustomerBoarded(isCustomerBoarded) {}

  int Salary() const override { return data.Salary; }
  float MissionDuration() const override { return data.missionDuration; }
  int Cup() const override { return data.Cup; }
  engine::Sprite* JobIcon() const override { return IconOf(jobType); }
  std::string ProgressText() const override {
    return isCustomerBoarded ? "Transport passenger (<color=red>{0}</color>/1)"
                             : "Pickup passenger (<color=red>{0}</color>/1)";
  }
  std::string GetFormattedProgress(int currentProgress) const override { return Fill(ProgressText(), currentProgress); }

  void UpdateCustomerBoarded(bool boarded) { isCustomerBoarded = boarded; }

  const RawDriverMissonData& data;
  JobType jobType;
  bool isCustomerBoarded;
};
