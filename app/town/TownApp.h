#pragma once

#include <optional>

#include "app/town/RunOptions.h"
#include "app/town/Script.h"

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
  // Checks the options, the script (loaded into script) and the content, and
  // makes the data folder, before anything is opened; kOk or the exit code.
  int Prepare(std::optional<Script>& script) const;

  RunOptions options_;
};
