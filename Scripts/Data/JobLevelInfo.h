#pragma once

#include <string>

// One level of a job as the screens show it; a new one per query.
class JobLevelInfo {
 public:
  int level = 0;
  int requiredExp = 0;
  std::string title;
};
