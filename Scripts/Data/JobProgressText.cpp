/*
 * Turns job progress into compact JSON and back. The two arrays run side by side, so entry i of
 * one belongs to entry i of the other. Reading checks the outer shape first, then takes each pair
 * through ReadKey and ReadRecord, and brings the numbers into range last.
 */
#include "Scripts/Data/JobProgressText.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace {
using Value = engine::Json::Value;

// Any number, brought into int range: huge ones (of either sign or kind) to the
// nearest end, fractions to their whole part.
std::optional<int> IntField(const Value& record, const char* name) {
  const auto it = record.find(name);
  if (it == record.end() || !it->is_number()) return std::nullopt;
  constexpr int lowest = std::numeric_limits<int>::min();
  constexpr int highest = std::numeric_limits<int>::max();
  // Unsigned comes first because is_number_integer is true for unsigned values too, and one above
  // the long long range would turn negative there.
  if (it->is_number_unsigned()) return static_cast<int>(std::min<std::uint64_t>(it->get<std::uint64_t>(), highest));
  if (it->is_number_integer()) return static_cast<int>(std::clamp<long long>(it->get<long long>(), lowest, highest));
  // Clamped while still a double, since casting a double outside int's range is undefined; 2.9
  // becomes 2.
  return static_cast<int>(std::clamp<double>(it->get<double>(), lowest, highest));
}

std::optional<JobProgressData> ReadRecord(const Value& record) {
  if (!record.is_object()) return std::nullopt;
  const auto level = IntField(record, "Level");
  const auto experience = IntField(record, "Experience");
  if (!level || !experience) return std::nullopt;
  return JobProgressData(*level, *experience);
}

std::optional<JobType> ReadKey(const Value& key) {
  if (!key.is_number_integer()) return std::nullopt;
  return EnumTraits<JobType>::FromNumber(key.get<long long>());
}

JobProgressData Clamped(JobType job, JobProgressData progress) {
  // Level 0 becomes 1, level 25 becomes 20, and experience -5 becomes 0.
  const int level = std::clamp(progress.Level, 1, JobProgressData::kMaxLevel);
  const int experience = std::max(progress.Experience, 0);
  if (level != progress.Level || experience != progress.Experience) {
    engine::Log::WarningF("Job progress of {0}: level {1}, experience {2} read as level {3}, experience {4}",
                          EnumName(job), progress.Level, progress.Experience, level, experience);
  }
  return {level, experience};
}
}  // namespace

std::string JobProgressText::Write(const Table& table) {
  Value keys = Value::array();
  Value values = Value::array();
  for (const JobType key : table.keys) keys.push_back(EnumTraits<JobType>::ToNumber(key));
  for (const JobProgressData& value : table.values) {
    values.push_back(Value{{"Level", value.Level}, {"Experience", value.Experience}});
  }
  return Value{{"keys", keys}, {"values", values}}.dump();
}

std::map<JobType, JobProgressData> JobProgressText::Read(std::string_view text) {
  std::map<JobType, JobProgressData> table;
  engine::JsonResult<Value> parsed = engine::Json::Parse(text);
  // A failed parse leaves a null value, which the shape check below reports.
  const Value root = parsed ? std::move(*parsed.value) : Value();
  // An empty object means no progress yet, so it gets no warning.
  if (root.is_object() && root.empty()) return table;
  // contains must come before the lookups: root is const, and [] on a missing key is undefined
  // there.
  if (!root.is_object() || !root.contains("keys") || !root.contains("values") || !root["keys"].is_array() ||
      !root["values"].is_array()) {
    engine::Log::Warning("Stored job progress is unreadable; every job starts at level 1");
    return table;
  }
  const auto& keys = root["keys"];
  const auto& values = root["values"];
  // Entries past the shorter array have no partner and are passed over without a message.
  const std::size_t pairs = std::min(keys.size(), values.size());
  for (std::size_t i = 0; i < pairs; ++i) {
    const auto job = ReadKey(keys[i]);
    const auto progress = ReadRecord(values[i]);
    if (!job || !progress) {
      engine::Log::ErrorF("Job progress pair {0} dropped: {1} -> {2}", i, engine::Json::Excerpt(keys[i]),
                          engine::Json::Excerpt(values[i]));
      continue;
    }
    // When a job appears twice, the later pair wins.
    table.insert_or_assign(*job, Clamped(*job, *progress));
  }
  return table;
}
