#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Scripts/Data/BaseJobData.h"
#include "Scripts/Data/JobDatabase.h"
#include "Scripts/Data/Tables/RawHouseData.h"

// A level table with exactly the rows a test gives (level, required experience).
class FixedLevelTable : public BaseJobData {
 public:
  explicit FixedLevelTable(std::map<int, int> rows) : rows_(std::move(rows)) {}

  std::optional<JobLevelInfo> GetLevelInfo(int level) const override {
    const auto it = rows_.find(level);
    if (it == rows_.end()) return std::nullopt;
    return JobLevelInfo{level, it->second, "Title"};
  }
  std::vector<JobLevelInfo> GetAllLevelInfo() const override {
    std::vector<JobLevelInfo> all;
    for (const auto& [level, required] : rows_) all.push_back({level, required, "Title"});
    return all;
  }

 private:
  std::map<int, int> rows_;
};

// A house table of the given pieces, in order.
inline RawHouseData MakeHouseTable(const std::vector<RawHouse>& rows) {
  RawHouseData table;
  table.rawHouses = rows;
  return table;
}

inline RawHouse Piece(HouseType house, RoomType room, int id) {
  RawHouse row;
  row.HouseType = house;
  row.RoomType = room;
  row.Id = id;
  row.Price = 100;
  return row;
}
