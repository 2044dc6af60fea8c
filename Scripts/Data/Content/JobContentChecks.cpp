/*
 * Checks the rows of the job tables against the rules of each job and adds every breach found to
 * the ProblemList, leaving the rows unchanged. The mission checks pass their common pay columns to
 * CheckPay and then add what is particular to their job. CheckSongs ties two tables together: it
 * picks out the chart rows of a song's track and compares ChartMaxScore and ChartEnd with what the
 * song row states. No state is kept between calls, so the checks can run in any order.
 */
#include "Scripts/Data/Content/JobContentChecks.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {
// Each lane column holds the length of a note: 0 or less means no note, up to 1 a tap, above 1 a
// hold. The scoring and timing below both rest on this reading.
std::vector<float> Lanes(const RawTrackMusicData& row) { return {row.Left, row.Right, row.Up, row.Down}; }

// The chart table holds the rows of all tracks together. The result keeps their order and is empty
// when the track has no chart.
std::vector<RawTrackMusicData> ChartOf(const std::vector<RawTrackMusicData>& chart, MusicTrack track) {
  std::vector<RawTrackMusicData> rows;
  for (const auto& row : chart) {
    if (row.MusicTrack == track) rows.push_back(row);
  }
  return rows;
}
}  // namespace

void JobContentChecks::CheckPay(int row, int jobExp, int salary, int cup, float duration, ProblemList& problems) {
  ContentRules::Positive(row, "JobExp", jobExp, problems);
  ContentRules::Positive(row, "Salary", salary, problems);
  // A mission may award no Cup at all, while experience, salary and duration must be above 0.
  ContentRules::NotNegative(row, "Cup", cup, problems);
  ContentRules::Positive(row, "missionDuration", duration, problems);
}

void JobContentChecks::CheckPolice(const std::vector<RawPoliceMissonData>& rows, ProblemList& problems) {
  // A type may have several missions; only a type without one is a problem.
  ContentRules::EveryValueHasARow<PoliceMissonType>(
      rows, [](const RawPoliceMissonData& row) { return row.PoliceMissonType; }, problems);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    CheckPay(static_cast<int>(i), row.JobExp, row.Salary, row.Cup, row.missionDuration, problems);
    ContentRules::Positive(static_cast<int>(i), "RobberQuantity", row.RobberQuantity, problems);
  }
}

void JobContentChecks::CheckDriver(const std::vector<RawDriverMissonData>& rows, ProblemList& problems) {
  std::set<int> routes;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    CheckPay(static_cast<int>(i), row.JobExp, row.Salary, row.Cup, row.missionDuration, problems);
    // Only valid ids enter the set. An id of 0 gets its own problem here and takes no part in the
    // search for gaps.
    if (problems.Require(row.id >= 1, static_cast<int>(i), "id (the route) must be 1 or more")) routes.insert(row.id);
  }
  if (rows.empty()) problems.AddFile("has no rows; every taxi route needs one");
  // The set is sorted, so its last element is the highest route. Ids 1, 2, 2, 4 give last = 4, and
  // the loop reports route 3. Without valid ids last is 0 and the loop does not run.
  const int last = routes.empty() ? 0 : *routes.rbegin();
  for (int route = 1; route <= last; ++route) {
    if (!routes.count(route)) problems.AddFile("route " + std::to_string(route) + " has no row");
  }
}

void JobContentChecks::CheckCashier(const std::vector<RawCashierMissonData>& rows, ProblemList& problems) {
  ContentRules::AtLeast(rows.size(), 1, problems);
  ContentRules::UniqueIds(rows, [](const RawCashierMissonData& row) { return row.id; }, "id", problems);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    CheckPay(static_cast<int>(i), row.JobExp, row.Salary, row.Cup, row.missionDuration, problems);
    ContentRules::Positive(static_cast<int>(i), "Client", row.Client, problems);
  }
}

void JobContentChecks::CheckProducts(const std::vector<RawJobCashier>& rows, ProblemList& problems) {
  // Keyed by shop and product type, so a type is a duplicate only within the same shop.
  std::map<std::pair<ShopType, ProdType>, int> seen;
  std::map<ShopType, int> perShop;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const int index = static_cast<int>(i);
    const auto [it, fresh] = seen.emplace(std::pair{row.ShopType, row.prodType}, index);
    problems.Require(fresh, index,
                     "duplicate " + EnumName(row.prodType) + " in " + EnumName(row.ShopType) + " (first at row " +
                         std::to_string(it->second) + ")");
    ++perShop[row.ShopType];
    ContentRules::NotEmpty(index, "Name", row.Name, problems);
    ContentRules::Positive(index, "Price", row.Price, problems);
    ContentRules::Positive(index, "MaxQty", row.MaxQty, problems);
    ContentRules::NotNegative(index, "Rate", row.Rate, problems);
  }
  for (const auto& entry : EnumTraits<ShopType>::Entries()) {
    // Indexing the map creates a count of 0 for a shop without rows, so a shop missing from the
    // table altogether is reported too.
    if (perShop[entry.value] < 2) problems.AddFile(EnumName(entry.value) + " needs at least 2 products");
  }
}

void JobContentChecks::CheckDancer(const std::vector<RawDancerMissonData>& rows, ProblemList& problems) {
  ContentRules::EveryValueHasARow<DanceStage>(rows, [](const RawDancerMissonData& row) { return row.DanceStage; },
                                              problems);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    CheckPay(static_cast<int>(i), row.JobExp, row.Salary, row.Cup, row.missionDuration, problems);
    ContentRules::NotNegative(static_cast<int>(i), "botQuantity", row.botQuantity, problems);
  }
}

void JobContentChecks::CheckChart(const std::vector<RawTrackMusicData>& rows, ProblemList& problems) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const int index = static_cast<int>(i);
    ContentRules::NotNegative(index, "Time", row.Time, problems);
    ContentRules::Positive(index, "NoteId", row.NoteId, problems);
    const auto lanes = Lanes(row);
    // One lane with a note is enough; the others may be 0. A row with no note at all would be a
    // step of the chart with nothing to play.
    problems.Require(std::any_of(lanes.begin(), lanes.end(), [](float length) { return length > 0; }), index,
                     "has no note on any lane");
  }
}

int JobContentChecks::ChartMaxScore(const std::vector<RawTrackMusicData>& chart) {
  int score = 0;
  for (const auto& row : chart) {
    for (const float length : Lanes(row)) {
      // The longer case has to be tested first, since a hold is also above 0. A row with Left 1,
      // Up 2.5 and the other lanes 0 scores 3 + 6 = 9: a length of exactly 1 is still a tap.
      if (length > 1) {
        score += 6;
      } else if (length > 0) {
        score += 3;
      }
    }
  }
  return score;
}

float JobContentChecks::ChartEnd(const std::vector<RawTrackMusicData>& chart) {
  float end = 0;
  for (const auto& row : chart) {
    for (const float length : Lanes(row)) {
      // Time is when the note starts to fall, so the fall is added to reach the perfect zone. Only
      // the part of a hold beyond 1 adds further time: Time 10 with length 2.5 ends at 10 +
      // kNoteFallSeconds + 1.5, and a tap adds nothing. The maximum runs over all notes because an
      // early long hold can end after a later tap.
      if (length > 0) end = std::max(end, row.Time + kNoteFallSeconds + std::max(length - 1.0f, 0.0f));
    }
  }
  return end;
}

void JobContentChecks::CheckSongs(const std::vector<RawDancerInfoData>& songs,
                                  const std::vector<RawTrackMusicData>& chart, ProblemList& problems) {
  ContentRules::EveryValueOnce<MusicTrack>(songs, [](const RawDancerInfoData& row) { return row.MusicTrack; },
                                           problems);
  for (std::size_t i = 0; i < songs.size(); ++i) {
    const auto& song = songs[i];
    const int index = static_cast<int>(i);
    ContentRules::NotEmpty(index, "TrackInfo", song.TrackInfo, problems);
    ContentRules::Positive(index, "trackDuration", song.trackDuration, problems);
    const auto rows = ChartOf(chart, song.MusicTrack);
    // Without a chart the best score and the end would both be 0, so going on could add a
    // misleading MaxScore problem to the real one.
    if (!problems.Require(!rows.empty(), index, EnumName(song.MusicTrack) + " has no chart")) continue;
    const int best = ChartMaxScore(rows);
    // The match must be exact, so any added, removed or resized note that changes the score calls
    // for a new MaxScore.
    problems.Require(song.MaxScore == best, index,
                     "MaxScore " + std::to_string(song.MaxScore) + " differs from the chart's " + std::to_string(best));
    problems.Require(ChartEnd(rows) <= song.trackDuration, index,
                     "the chart runs to " + std::to_string(ChartEnd(rows)) + " s, past trackDuration " +
                         std::to_string(song.trackDuration) + " s");
  }
}

void JobContentChecks::CheckLevels(const std::vector<JobLevelInfo>& levels, ProblemList& problems) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto& level = levels[i];
    const int index = static_cast<int>(i);
    // Row 0 must hold level 1, row 1 level 2 and so on. A level left out in the middle therefore
    // gives a problem for each row after it.
    problems.Require(level.level == index + 1, index,
                     "holds level " + std::to_string(level.level) + "; levels must run 1, 2, 3, ... in order");
    ContentRules::Positive(index, "RequiredExp", level.requiredExp, problems);
    ContentRules::NotEmpty(index, "title", level.title, problems);
  }
  // The loop cannot notice levels missing at the end: rows 1 to 19 in order pass it and are caught
  // only by this count.
  if (levels.size() != kLevelCount) {
    problems.AddFile("has " + std::to_string(levels.size()) + " levels; exactly " + std::to_string(kLevelCount) +
                     " are needed");
  }
}
