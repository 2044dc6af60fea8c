#pragma once

#include <string>

// One thing wrong in the authored content.
class ContentProblem {
 public:
  static constexpr int kWholeFile = -1;

  std::string file;
  int row = kWholeFile;
  std::string message;

  // "shirts.json: row 3: ..." or "shirts.json: ..." for the file as a whole.
  std::string ToString() const {
    return row == kWholeFile ? file + ": " + message : file + ": row " + std::to_string(row) + ": " + message;
  }
};
