/*
 * Exposes the police levels as JobLevelInfo values, looked up singly by level number or listed in
 * table order, with the title taken from TitledPolice.
 */
#include "Scripts/Data/Tables/RawJobPoliceLevelDataData.h"

#include "Scripts/Data/TableLookup.h"

namespace {
JobLevelInfo InfoOf(const RawJobPoliceLevelData& row) { return {row.level, row.RequiredExp, row.TitledPolice}; }
}  // namespace

// Level 3, for example, returns the row whose level field is 3, wherever it stands; with no such
// row the result is empty.
std::optional<JobLevelInfo> RawJobPoliceLevelDataData::GetLevelInfo(int level) const {
  const RawJobPoliceLevelData* row = TableLookup::First(rawJobPoliceLevelDatas, [level](const RawJobPoliceLevelData& r) { return r.level == level; });
  if (!row) return std::nullopt;
  return InfoOf(*row);
}

std::vector<JobLevelInfo> RawJobPoliceLevelDataData::GetAllLevelInfo() const {
  std::vector<JobLevelInfo> levels;
  // Each row is converted, so the list is as long as the table.
  for (const RawJobPoliceLevelData& row : rawJobPoliceLevelDatas) levels.push_back(InfoOf(row));
  return levels;
}
