/*
 * Serves the cashier levels through the BaseJobData interface by turning table rows into the
 * common JobLevelInfo, either for one level or for the whole table.
 */
#include "Scripts/Data/Tables/RawJobCashierLevelDataData.h"

#include "Scripts/Data/TableLookup.h"

namespace {
// The values are passed by position, so their order must match what JobLevelInfo expects.
JobLevelInfo InfoOf(const RawJobCashierLevelData& row) { return {row.level, row.RequiredExp, row.TitledCashier}; }
}  // namespace

std::optional<JobLevelInfo> RawJobCashierLevelDataData::GetLevelInfo(int level) const {
  // Compares the stored level number, not the row index, so gaps in the numbering do no harm.
  const RawJobCashierLevelData* row = TableLookup::First(rawJobCashierLevelDatas, [level](const RawJobCashierLevelData& r) { return r.level == level; });
  if (!row) return std::nullopt;
  return InfoOf(*row);
}

std::vector<JobLevelInfo> RawJobCashierLevelDataData::GetAllLevelInfo() const {
  std::vector<JobLevelInfo> levels;
  for (const RawJobCashierLevelData& row : rawJobCashierLevelDatas) levels.push_back(InfoOf(row));
  return levels;
}
