#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line of `town`.
struct RunOptions {
  bool headless = false;
  bool fast = false;
  std::optional<double> seconds;
  std::optional<std::uint64_t> seed;
  std::string dataDir;
  // The content the game reads: the shipped content unless --content names another folder.
  std::string contentDir;
  std::string scriptFile;
  std::string traceFile;
  // A test tool: the seeded random player plays the run (seeding the game too, unless --seed says otherwise).
  std::optional<std::uint64_t> monkeySeed;
  int screenWidth = 1920;
  int screenHeight = 1080;
  bool screenGiven = false;  // a window takes its own default size otherwise
  // "NAME=VALUE" settings of the device the game believes it runs on.
  std::vector<std::string> deviceSettings;
  bool help = false;

  // Fills error and returns nothing on a bad option.
  static std::optional<RunOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string DefaultDataDir();
  static const char* Usage();
};
