#pragma once

#include <string>
#include <vector>

#include "Scripts/Data/Content/ContentProblem.h"

// Collects the problems of one content file.
class ProblemList {
 public:
  ProblemList(std::vector<ContentProblem>& all, std::string file) : all_(all), file_(std::move(file)) {}

  void Add(int row, std::string message) { all_.push_back({file_, SourceRow(row), std::move(message)}); }
  void AddFile(std::string message) { Add(ContentProblem::kWholeFile, std::move(message)); }
  const std::string& File() const { return file_; }

  // Rows left out when read shift the ones after them: problems found later name
  // a row by its place in the file, given here for each row that was kept.
  void SetSourceRows(std::vector<int> sourceRows) { sourceRows_ = std::move(sourceRows); }

  // Adds a row problem unless the condition holds; says whether it held.
  bool Require(bool condition, int row, const std::string& message) {
    if (!condition) Add(row, message);
    return condition;
  }

 private:
  int SourceRow(int row) const {
    if (row < 0 || row >= static_cast<int>(sourceRows_.size())) return row;
    return sourceRows_[static_cast<std::size_t>(row)];
  }

  std::vector<ContentProblem>& all_;
  std::string file_;
  std::vector<int> sourceRows_;
};
