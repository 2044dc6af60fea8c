#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// `town check-content [DIR | --content DIR]`: checks the content in DIR (the
// shipped content by default) and prints every problem with its file and row.
// The game runs the same check before it starts.
class CheckContentCommand {
 public:
  static constexpr const char* kName = "check-content";

  // 0 when the content is sound, 1 when anything is wrong, 2 on a bad command line.
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static const char* Usage();
  // Checks the content in directory and prints each problem, then their count, on
  // out; says whether the content is sound (nothing is printed then).
  static bool Report(const std::filesystem::path& directory, std::ostream& out);
};
