#pragma once

#include <string>

#include "app/town/RunOptions.h"

// The files one run reads and writes, by role: the script, the trace, and the
// data folder with its settings store and service records. Checked before any
// of them is opened, so that a mistyped option never truncates or reads the
// wrong file.
class RunFiles {
 public:
  // False, with problem set, when a file's place holds a folder (or the data
  // folder's a file) or one file is named for two roles.
  static bool Check(const RunOptions& options, std::string& problem);
};
