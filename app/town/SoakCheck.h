#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// What a soak's run must hold, read from its trace and its data folder: no
// error line, memory flat (the last game hour's peak resident set within 10%
// of the first's), every pool bounded (no template has more out at once in
// the last hour than one and a tenth above its most before it, nor ever more
// than kPoolBound), and a store
// that passes its integrity check. Each broken rule is one problem line.
class SoakCheck {
 public:
  static constexpr double kMemoryGrowth = 0.10;
  static constexpr int kPoolBound = 200;

  // A soak of a few hours holds every rule but the two trends, which are the long soak's: the pools' growth into
  // the last hour (townsfolk who fall in the town's fights are replaced while they lie, so hours that short swing
  // with the fighting) and memory's (under the sanitizers freed memory is held back for a while).
  enum class Length { kShort, kFull };

  static std::vector<std::string> TraceProblems(const std::vector<nlohmann::json>& trace,
                                                Length length = Length::kFull);
  // Opening the store runs its integrity check; a damaged file is moved aside, which is the problem.
  static std::vector<std::string> StoreProblems(const std::string& dataDir);
  // The trace file's records; a line that is no JSON is a problem.
  static std::vector<nlohmann::json> ReadTrace(const std::string& path, std::vector<std::string>& problems);

 private:
  static void CheckErrors(const std::vector<nlohmann::json>& trace, std::vector<std::string>& problems);
  static void CheckMemory(const std::vector<nlohmann::json>& trace, std::vector<std::string>& problems);
  static void CheckPools(const std::vector<nlohmann::json>& trace, Length length, std::vector<std::string>& problems);
};
