#pragma once

#include <string>

// One level of the cashier job.
class RawJobCashierLevelData {
 public:
  int level = 0;
  int RequiredExp = 0;
  std::string TitledCashier;
};
