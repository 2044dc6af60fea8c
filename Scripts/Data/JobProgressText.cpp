#include "Scripts/Data/JobProgressText.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace {
using nlohmann::ordered_json;

std::optional<int> IntField(const ordered_json& record, const char* name) {
  const auto it = record.find(name);
  if (it == record.end() || !it->is_number_integer()) return std::nullopt;
  const auto value = it->get<long long>();
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<JobProgressData> ReadRecord(const ordered_json& record) {
  if (!record.is_object()) return std::nullopt;
  const auto level = IntField(record, "Level");
  const auto experience = IntField(record, "Experience");
  if (!level || !experience) return std::nullopt;
  return JobProgressData(*level, *experience);
}

std::optional<JobType> ReadKey(const ordered_json& key) {
  if (!key.is_number_integer()) return std::nullopt;
  return EnumTraits<JobType>::FromNumber(key.get<long long>());
}

JobProgressData Clamped(JobType job, JobProgressData progress) {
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
  ordered_json keys = ordered_json::array();
  ordered_json values = ordered_json::array();
  for (const JobType key : table.keys) keys.push_back(EnumTraits<JobType>::ToNumber(key));
  for (const JobProgressData& value : table.values) {
    values.push_back(ordered_json{{"Level", value.Level}, {"Experience", value.Experience}});
  }
  return ordered_json{{"keys", keys}, {"values", values}}.dump();
}

std::map<JobType, JobProgressData> JobProgressText::Read(std::string_view text) {
  std::map<JobType, JobProgressData> table;
  const ordered_json root = ordered_json::parse(text, nullptr, false);
  if (root.is_object() && root.empty()) return table;
  if (!root.is_object() || !root.contains("keys") || !root.contains("values") || !root["keys"].is_array() ||
      !root["values"].is_array()) {
    engine::Log::Warning("Stored job progress is unreadable; every job starts at level 1");
    return table;
  }
  const auto& keys = root["keys"];
  const auto& values = root["values"];
  const std::size_t pairs = std::min(keys.size(), values.size());
  for (std::size_t i = 0; i < pairs; ++i) {
    const auto job = ReadKey(keys[i]);
    const auto progress = ReadRecord(values[i]);
    if (!job || !progress) {
      engine::Log::ErrorF("Job progress pair {0} dropped: {1} -> {2}", i, keys[i].dump(), values[i].dump());
      continue;
    }
    table.insert_or_assign(*job, Clamped(*job, *progress));
  }
  return table;
}
