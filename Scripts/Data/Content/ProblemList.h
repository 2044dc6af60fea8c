#pragma once

#include <string>
#include <vector>

#include "Scripts/Data/Content/ContentProblem.h"

// Collects the problems of one content file.
class ProblemList {
 public:
  ProblemList(std::vector<ContentProblem>& all, std::string file) : all_(all), file_(std::move(file)) {}

  void Add(int row, std::string message) { all_.push_back({file_, row, std::move(message)}); }
  void AddFile(std::string message) { Add(ContentProblem::kWholeFile, std::move(message)); }
  const std::string& File() const { return file_; }

  // Adds a row problem unless the condition holds; says whether it held.
  bool Require(bool condition, int row, const std::string& message) {
    if (!condition) Add(row, message);
    return condition;
  }

 private:
  std::vector<ContentProblem>& all_;
  std::string file_;
};
