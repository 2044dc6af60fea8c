/*
 * Picks what the process does from its arguments, either the content check or a run of the game,
 * and turns the outcome into the exit code.
 */
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/town/CheckContentCommand.h"
#include "app/town/RunOptions.h"
#include "app/town/TownApp.h"

namespace {
// It only raises a flag; the frame loop sees it at the start of its next pass and then shuts the
// engine down.
void OnSignal(int) { TownApp::RequestStop(); }
}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The command is recognised only as the first argument, and it gets the remaining ones.
  if (!args.empty() && args[0] == CheckContentCommand::kName) {
    return CheckContentCommand::Run({args.begin() + 1, args.end()}, std::cout, std::cerr);
  }
  std::string error;
  const std::optional<RunOptions> options = RunOptions::Parse(args, error);
  if (!options) {
    std::cerr << "town: " << error << '\n' << RunOptions::Usage();
    return TownApp::kBadInput;
  }
  if (options->help) {
    std::cout << RunOptions::Usage();
    return TownApp::kOk;
  }
  // A closed terminal (SIGHUP) is a quit like any other: the game saves on its way out.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, OnSignal);
  try {
    return TownApp(*options).Run();
  } catch (const std::exception& e) {
    std::cerr << "town: " << e.what() << '\n';
    return TownApp::kError;
  }
}
