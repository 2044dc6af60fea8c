#pragma once

#include <string>

// One level of the police job.
class RawJobPoliceLevelData {
 public:
  int level = 0;
  int RequiredExp = 0;
  std::string TitledPolice;
};
