// crash-test TOWN FOLDER [KILLS] [SEED]
// Kills the game KILLS times (default 200) at seeded moments over its saves
// and reopens the store each time; prints each run, then the tally and every
// problem. Exit 0 when the store held every time, 1 when not, 2 on bad arguments.

#include <iostream>
#include <string>

#include "app/town/CrashTest.h"
#include "app/town/ScriptNumbers.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::cerr << "usage: crash-test TOWN FOLDER [KILLS] [SEED]\n";
    return 2;
  }
  CrashTest::Options options{argv[1], argv[2]};
  const std::optional<int> kills = argc > 3 ? ScriptNumbers::ParseInt(argv[3]) : 200;
  const std::optional<std::uint64_t> seed = argc > 4 ? ScriptNumbers::ParseUnsigned(argv[4]) : 1;
  if (!kills || *kills < 1 || !seed) {
    std::cerr << "crash-test: KILLS must be a whole number above zero and SEED zero or more\n";
    return 2;
  }
  options.kills = *kills;
  options.seed = *seed;
  const CrashTest::Result result = CrashTest::Run(options, std::cout);
  for (const std::string& problem : result.problems) std::cout << problem << '\n';
  std::cout << "crash-test: " << result.kills << " kills (";
  for (const auto& [moment, count] : result.byMoment) std::cout << CrashTest::Name(moment) << ' ' << count << ", ";
  std::cout << result.finishedFirst << " runs ended first, " << result.inFlight
            << " kills between a commit and its trace), " << result.problems.size() << " problems\n";
  return result.problems.empty() && result.kills >= options.kills ? 0 : 1;
}
