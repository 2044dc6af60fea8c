/*
 * Turns dancer rows into JobLevelInfo, so code that works with BaseJobData needs no knowledge of
 * this table's own row type or title field.
 */
#include "Scripts/Data/Tables/RawJobDancerLevelDataData.h"

#include "Scripts/Data/TableLookup.h"

namespace {
// Both getters convert through this one helper, so a single level and the full list carry the same
// values.
JobLevelInfo InfoOf(const RawJobDancerLevelData& row) { return {row.level, row.RequiredExp, row.TitledDance}; }
}  // namespace

std::optional<JobLevelInfo> RawJobDancerLevelDataData::GetLevelInfo(int level) const {
  const RawJobDancerLevelData* row = TableLookup::First(rawJobDancerLevelDatas, [level](const RawJobDancerLevelData& r) { return r.level == level; });
  // A level that has no row gives an empty optional, which callers must test before reading it.
  if (!row) return std::nullopt;
  return InfoOf(*row);
}

std::vector<JobLevelInfo> RawJobDancerLevelDataData::GetAllLevelInfo() const {
  std::vector<JobLevelInfo> levels;
  for (const RawJobDancerLevelData& row : rawJobDancerLevelDatas) levels.push_back(InfoOf(row));
  return levels;
}
