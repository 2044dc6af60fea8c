#pragma once

// Level and experience of one job.
class JobProgressData {
 public:
  static constexpr int kMaxLevel = 20;

  JobProgressData() = default;
  JobProgressData(int level, int experience) : Level(level), Experience(experience) {}

  int Level = 1;
  int Experience = 0;
};
