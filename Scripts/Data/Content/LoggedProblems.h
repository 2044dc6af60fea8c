#pragma once

#include "Scripts/Data/Content/ProblemList.h"

// While it lives, every warning and error the log hears is a problem of one
// content file instead of a console line: the catalogue readers say in the log
// what they leave out, and a check must report it like any other problem.
class LoggedProblems {
 public:
  explicit LoggedProblems(ProblemList& problems);
  ~LoggedProblems();
  LoggedProblems(const LoggedProblems&) = delete;
  LoggedProblems& operator=(const LoggedProblems&) = delete;

 private:
  int sinkId_;
  bool wasEnabled_;
};
