#pragma once

#include <string>

// One level of the driver job.
class RawJobDriverLevelData {
 public:
  int level = 0;
  int RequiredExp = 0;
  std::string TitledDriver;
};
