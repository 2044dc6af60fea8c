#pragma once

#include <ostream>
#include <string>
#include <vector>

// `town check-content [DIR]`: checks the content in DIR (the shipped content by
// default) and prints every problem with its file and row.
class CheckContentCommand {
 public:
  static constexpr const char* kName = "check-content";

  // 0 when the content is sound, 1 when anything is wrong, 2 on a bad command line.
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static const char* Usage();
};
