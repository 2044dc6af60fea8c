#pragma once

// One taxi mission on a route.
class RawDriverMissonData {
 public:
  int id = 0;
  int JobExp = 0;
  int Salary = 0;
  int Cup = 0;
  float missionDuration = 0.0f;
};
