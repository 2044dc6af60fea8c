/*
 * Adapts the driver level table to BaseJobData: one getter searches for a level number, the other
 * converts the whole table, and both return copies instead of pointers into it.
 */
#include "Scripts/Data/Tables/RawJobDriverLevelDataData.h"

#include "Scripts/Data/TableLookup.h"

namespace {
JobLevelInfo InfoOf(const RawJobDriverLevelData& row) { return {row.level, row.RequiredExp, row.TitledDriver}; }
}  // namespace

std::optional<JobLevelInfo> RawJobDriverLevelDataData::GetLevelInfo(int level) const {
  // The search goes by the level field, so a row's position in the table need not equal its level.
  const RawJobDriverLevelData* row = TableLookup::First(rawJobDriverLevelDatas, [level](const RawJobDriverLevelData& r) { return r.level == level; });
  if (!row) return std::nullopt;
  return InfoOf(*row);
}

// Keeps table order and does not sort by level or experience; an empty table gives an empty list.
std::vector<JobLevelInfo> RawJobDriverLevelDataData::GetAllLevelInfo() const {
  std::vector<JobLevelInfo> levels;
  for (const RawJobDriverLevelData& row : rawJobDriverLevelDatas) levels.push_back(InfoOf(row));
  return levels;
}
