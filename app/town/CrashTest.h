#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/SettingsValue.h"

// The kill-and-reopen crash test: the built game plays a script of saves of
// every kind (a purchase, a house piece built, a job's pay claimed, a quit)
// on a rich player's data, and is killed (SIGKILL) at a moment drawn from a
// seeded generator: just after the trace shows one of those saves begin, or
// after any record at all. Each time the store is reopened: it must pass its
// integrity check and hold every write the trace showed flushed. The next run
// starts from what the kill left, so the game reopens it too, until the
// script's one-time saves are spent and the rich player is laid down again.
class CrashTest {
 public:
  enum class Moment { Purchase, Build, Claim, Quit, Anywhere };
  static constexpr int kMoments = 5;

  struct Options {
    std::string town;    // the built game
    std::string folder;  // scratch: the data folder and the script go here
    int kills = 200;
    std::uint64_t seed = 1;
  };
  struct Result {
    int kills = 0;
    std::map<Moment, int> byMoment;
    int finishedFirst = 0;  // runs that ended on their own before the kill landed
    int inFlight = 0;       // kills that landed between a save's commit and its trace lines
    std::vector<std::string> problems;
  };

  static Result Run(const Options& options, std::ostream& progress);
  static const char* Name(Moment moment);
  // Whether record is where the moment's save begins.
  static bool Begins(Moment moment, const nlohmann::json& record);
  // The flushed writes of trace (its `store` lines) that stored does not hold,
  // one line each. A kill may land after a save's commit but before all of
  // its trace lines: then the keys that save wrote untraced hold values no
  // earlier line gave them, and they are counted in inFlight instead.
  static std::vector<std::string> LostWrites(const std::vector<nlohmann::json>& trace,
                                             const engine::SettingsValues& stored, bool& inFlight);
  // The script every run plays.
  static std::string Script();
};
