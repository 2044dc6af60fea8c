#pragma once

#include <string>
#include <vector>

#include "Scripts/Data/Content/ContentRules.h"
#include "Scripts/Data/JobLevelInfo.h"
#include "Scripts/Data/Tables/RawCashierMissonData.h"
#include "Scripts/Data/Tables/RawDancerInfoData.h"
#include "Scripts/Data/Tables/RawDancerMissonData.h"
#include "Scripts/Data/Tables/RawDriverMissonData.h"
#include "Scripts/Data/Tables/RawJobCashier.h"
#include "Scripts/Data/Tables/RawPoliceMissonData.h"
#include "Scripts/Data/Tables/RawTrackMusicData.h"
#include "Scripts/Jobs/Dancer/DanceLanes.h"

// The mission, song and level tables of the four jobs.
class JobContentChecks {
 public:
  // A note needs this long to fall from its spawn point to the middle of its perfect zone.
  static constexpr float kNoteFallSeconds = DanceLanes::SecondsTo(DanceLanes::PerfectCentre());
  static constexpr int kLevelCount = 20;

  static void CheckPolice(const std::vector<RawPoliceMissonData>& rows, ProblemList& problems);
  // Route ids run from 1 without gaps, each with at least one row.
  static void CheckDriver(const std::vector<RawDriverMissonData>& rows, ProblemList& problems);
  static void CheckCashier(const std::vector<RawCashierMissonData>& rows, ProblemList& problems);
  // Every shop has at least two products, since a basket holds two to four lines.
  static void CheckProducts(const std::vector<RawJobCashier>& rows, ProblemList& problems);
  static void CheckDancer(const std::vector<RawDancerMissonData>& rows, ProblemList& problems);
  static void CheckChart(const std::vector<RawTrackMusicData>& rows, ProblemList& problems);
  // Each song has a chart that fits in it, and its MaxScore is what the chart can score.
  static void CheckSongs(const std::vector<RawDancerInfoData>& songs, const std::vector<RawTrackMusicData>& chart,
                         ProblemList& problems);
  // Levels 1 to 20 in order, each with a threshold above 0 and a title.
  static void CheckLevels(const std::vector<JobLevelInfo>& levels, ProblemList& problems);

  // The points a chart gives when every note is perfect: a tap 3, a completed hold 3 + 3.
  static int ChartMaxScore(const std::vector<RawTrackMusicData>& chart);
  // When the last note of the chart has been judged and released.
  static float ChartEnd(const std::vector<RawTrackMusicData>& chart);

 private:
  static void CheckPay(int row, int jobExp, int salary, int cup, float duration, ProblemList& problems);
};
