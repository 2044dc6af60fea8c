#pragma once

#include <optional>
#include <vector>

#include "Scripts/Data/BaseJobData.h"
#include "Scripts/Data/JobLevelInfo.h"
#include "Scripts/Data/Tables/RawJobCashierLevelData.h"

// The table of RawJobCashierLevelData rows, in the order they were authored.
class RawJobCashierLevelDataData : public BaseJobData {
 public:
  std::vector<RawJobCashierLevelData> rawJobCashierLevelDatas;

  std::optional<JobLevelInfo> GetLevelInfo(int level) const override;
  std::vector<JobLevelInfo> GetAllLevelInfo() const override;
};
