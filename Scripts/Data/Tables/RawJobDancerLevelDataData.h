#pragma once

#include <optional>
#include <vector>

#include "Scripts/Data/BaseJobData.h"
#include "Scripts/Data/JobLevelInfo.h"
#include "Scripts/Data/Tables/RawJobDancerLevelData.h"

// The table of RawJobDancerLevelData rows, in the order they were authored.
class RawJobDancerLevelDataData : public BaseJobData {
 public:
  std::vector<RawJobDancerLevelData> rawJobDancerLevelDatas;

  std::optional<JobLevelInfo> GetLevelInfo(int level) const override;
  std::vector<JobLevelInfo> GetAllLevelInfo() const override;
};
