#pragma once

#include <string>

// One level of the dancer job.
class RawJobDancerLevelData {
 public:
  int level = 0;
  int RequiredExp = 0;
  std::string TitledDance;
};
