#pragma once

#include <optional>
#include <vector>

#include "Scripts/Data/JobLevelInfo.h"
#include "engine/object/Object.h"

// A job's level table.
class BaseJobData : public engine::Object {
 public:
  // The first row of that level, or nothing.
  virtual std::optional<JobLevelInfo> GetLevelInfo(int level) const = 0;
  // Every row, in table order.
  virtual std::vector<JobLevelInfo> GetAllLevelInfo() const = 0;
};
