/*
 * Turns a finished run's trace into JSON records and judges them, adding a line of text to a list
 * for each problem found. ReadTrace supplies the records, and TraceProblems passes them through
 * the error, memory and pool checks, which share one problem list. StoreProblems stands apart and
 * looks at the data folder instead. No state is kept between calls, and an empty list means no
 * problem was found.
 */
#include "app/town/SoakCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/town/MemoryWatch.h"
#include "engine/store/SqliteSettingsStore.h"

namespace {
// A record without a kind reads as an empty string, which no check looks for.
std::string Kind(const nlohmann::json& record) { return record.value("kind", ""); }
}  // namespace

std::vector<std::string> SoakCheck::TraceProblems(const std::vector<nlohmann::json>& trace, Length length) {
  std::vector<std::string> problems;
  CheckErrors(trace, problems);
  if (length == Length::kFull) CheckMemory(trace, problems);
  CheckPools(trace, length, problems);
  return problems;
}

void SoakCheck::CheckErrors(const std::vector<nlohmann::json>& trace, std::vector<std::string>& problems) {
  for (const nlohmann::json& record : trace)
    if (Kind(record) == "log" && record.value("level", "") == "error")
      problems.push_back("error line at " + std::to_string(record.value("time", 0.0)) +
                         " s: " + record.value("text", ""));
}

// Only the first and last measurements are compared, so a rise in between that falls back goes
// unreported.
void SoakCheck::CheckMemory(const std::vector<nlohmann::json>& trace, std::vector<std::string>& problems) {
  std::vector<double> peaks;
  for (const nlohmann::json& record : trace)
    if (Kind(record) == "memory") peaks.push_back(record.value("peak_rss_kb", 0.0));
  if (peaks.size() < 2) {
    problems.push_back("memory: " + std::to_string(peaks.size()) + " game hours measured; a soak needs two or more");
    return;
  }
  // With a first peak of 100000 kB the limit is 110000 kB: 105000 passes and 112000 is a problem.
  if (peaks.back() > peaks.front() * (1.0 + kMemoryGrowth))
    problems.push_back("memory: the last hour's peak " + std::to_string(static_cast<long long>(peaks.back())) +
                       " kB is over 10% above the first's " + std::to_string(static_cast<long long>(peaks.front())) +
                       " kB");
}

void SoakCheck::CheckPools(const std::vector<nlohmann::json>& trace, Length length,
                           std::vector<std::string>& problems) {
  double end = 0.0;
  for (const nlohmann::json& record : trace) end = std::max(end, record.value("time", 0.0));
  // In a trace shorter than a game hour this is negative, so the counts go to last, before stays 0
  // and the growth rule below cannot fire.
  const double lastHour = end - MemoryWatch::kSecondsPerGameHour;
  struct Out {
    int now = 0;
    int before = 0;  // the most out at once before the last hour
    int last = 0;    // in the last hour
    bool returned = false;
  };
  std::map<std::string, Out> pools;
  for (const nlohmann::json& record : trace) {
    if (Kind(record) != "pool") continue;
    Out& out = pools[record.value("template", "")];
    const bool take = record.value("action", "") == "take";
    out.now += take ? 1 : -1;
    out.returned = out.returned || !take;
    // The running count carries over the boundary, so clones taken earlier and still out weigh on
    // the last hour's peak too.
    int& peak = record.value("time", 0.0) < lastHour ? out.before : out.last;
    peak = std::max(peak, out.now);
  }
  for (const auto& [name, out] : pools) {
    // A kind never given back is destroyed when done (projectiles are not reused): what it holds is memory,
    // which the memory rule watches, not clones out of the pool.
    if (!out.returned) continue;
    // A pool over the bound gets this one line and is not tested for growth. Otherwise, with 25
    // out before, the last hour may reach 25 + 2 + 1 = 28, and 29 is a problem; the added 1 leaves
    // small pools some room when their tenth rounds down to 0.
    if (std::max(out.before, out.last) > kPoolBound)
      problems.push_back("pool " + name + ": " + std::to_string(std::max(out.before, out.last)) +
                         " out at once, over " + std::to_string(kPoolBound));
    else if (length == Length::kFull && out.before > 0 && out.last > out.before + out.before / 10 + 1)
      problems.push_back("pool " + name + ": " + std::to_string(out.last) + " out at once in the last hour against " +
                         std::to_string(out.before) + " before it");
  }
}

std::vector<std::string> SoakCheck::StoreProblems(const std::string& dataDir) {
  const std::string path = (std::filesystem::path(dataDir) / engine::SqliteSettingsStore::kFileName).string();
  if (!std::filesystem::exists(path)) return {"store: no " + path};
  engine::SqliteSettingsStore store(path);
  // Asked before IsOpen, so damage is reported as damage whether or not the store is open
  // afterwards.
  if (!store.MovedAsideTo().empty()) return {"store: " + path + " failed its integrity check"};
  if (!store.IsOpen()) return {"store: " + path + " cannot be opened"};
  return {};
}

std::vector<nlohmann::json> SoakCheck::ReadTrace(const std::string& path, std::vector<std::string>& problems) {
  std::vector<nlohmann::json> records;
  std::ifstream in(path);
  if (!in) problems.push_back("trace: cannot read " + path);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // With exceptions off, bad text gives a discarded value, so reading goes on to the next line.
    // An empty line counts as bad too.
    nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    if (record.is_discarded()) problems.push_back("trace: line " + std::to_string(number) + " is no JSON");
    else records.push_back(std::move(record));
  }
  return records;
}
