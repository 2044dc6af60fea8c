#pragma once

#include "app/town/RunOptions.h"

// One run of the game: the engine, the scenes, the script and the trace, and
// the frame loop on the real clock or, with --fast, as fast as it goes.
class TownApp {
 public:
  enum ExitCode { kOk = 0, kError = 1, kBadInput = 2 };

  explicit TownApp(RunOptions options) : options_(std::move(options)) {}
  int Run();

  // Ends the run at the next frame, as a normal quit (a signal handler may call it).
  static void RequestStop();

 private:
  RunOptions options_;
};
