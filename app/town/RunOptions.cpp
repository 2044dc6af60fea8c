/*
 * Turns the command line into a RunOptions, or into an error text at the first argument it cannot
 * use. Parse fills in the defaults, then goes through the arguments from left to right, with
 * TakeValue fetching the word after an option that needs one. Conflicts between options are judged
 * at the end. Most options given twice keep the later value, while --device adds to a list.
 */
#include "app/town/RunOptions.h"

#include <cstdlib>

#include "Scripts/Data/Content/ContentLoader.h"
#include "app/town/ScriptNumbers.h"

namespace {
// "WIDTHxHEIGHT", each side 1 to 16384 pixels.
bool ParseScreen(const std::string& text, int& width, int& height) {
  // Splits at the first 'x': "1280x720" gives 1280 and 720.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const std::optional<int> w = ScriptNumbers::ParseInt(text.substr(0, x));
  const std::optional<int> h = ScriptNumbers::ParseInt(text.substr(x + 1));
  constexpr int kMaxSide = 16384;
  // Both sides are checked before either is stored, so a bad size leaves width and height as they
  // were.
  if (!w || !h || *w < 1 || *h < 1 || *w > kMaxSide || *h > kMaxSide) return false;
  width = *w;
  height = *h;
  return true;
}

// Moves i on to the value, so that the caller's loop steps past it instead of reading it as the
// next option. Fails when the option is the last argument.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string& value, std::string& error) {
  if (i + 1 >= args.size()) {
    error = "option " + args[i] + " needs a value";
    return false;
  }
  value = args[++i];
  return true;
}
}  // namespace

std::optional<RunOptions> RunOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  RunOptions options;
  // Set before the loop, so that --data and --content simply overwrite them.
  options.dataDir = DefaultDataDir();
  options.contentDir = ContentLoader::DefaultDirectory().string();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--fast") {
      options.fast = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--seconds") {
      if (!TakeValue(args, i, value, error)) return std::nullopt;
      const std::optional<double> seconds = ScriptNumbers::ParseSeconds(value);
      if (!seconds) {
        error = "--seconds needs a number of seconds of zero or more, not '" + value + "'";
        return std::nullopt;
      }
      options.seconds = *seconds;
    } else if (arg == "--seed") {
      if (!TakeValue(args, i, value, error)) return std::nullopt;
      const std::optional<std::uint64_t> seed = ScriptNumbers::ParseUnsigned(value);
      if (!seed) {
        error = "--seed needs a whole number of zero or more, not '" + value + "'";
        return std::nullopt;
      }
      options.seed = *seed;
    } else if (arg == "--monkey") {
      if (!TakeValue(args, i, value, error)) return std::nullopt;
      // Parsed straight into the optional, which is empty after a failure. The test asks whether
      // there is a value, not what it is, so seed 0 counts as given.
      options.monkeySeed = ScriptNumbers::ParseUnsigned(value);
      if (!options.monkeySeed) {
        error = "--monkey needs a whole number of zero or more, not '" + value + "'";
        return std::nullopt;
      }
    } else if (arg == "--data") {
      if (!TakeValue(args, i, options.dataDir, error)) return std::nullopt;
    } else if (arg == "--content") {
      if (!TakeValue(args, i, options.contentDir, error)) return std::nullopt;
    } else if (arg == "--script") {
      if (!TakeValue(args, i, options.scriptFile, error)) return std::nullopt;
    } else if (arg == "--screen") {
      if (!TakeValue(args, i, value, error)) return std::nullopt;
      if (!ParseScreen(value, options.screenWidth, options.screenHeight)) {
        error = "--screen needs WIDTHxHEIGHT in pixels, each 1 to 16384, not '" + value + "'";
        return std::nullopt;
      }
      // Set even when the size equals the default 1920x1080, since the numbers alone cannot tell
      // whether the option was used.
      options.screenGiven = true;
    } else if (arg == "--device") {
      if (!TakeValue(args, i, value, error)) return std::nullopt;
      // Kept as the raw NAME=VALUE text in the order given; neither part is checked here.
      options.deviceSettings.push_back(value);
    } else if (arg == "--trace") {
      if (!TakeValue(args, i, options.traceFile, error)) return std::nullopt;
    } else {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
  }
  // Checked after the loop, so the two options clash in whichever order they come.
  if (options.monkeySeed && !options.scriptFile.empty()) {
    error = "--monkey and --script cannot play the same run";
    return std::nullopt;
  }
  return options;
}

// Follows the XDG convention for user data, with a variable that is set but empty treated as
// unset. With HOME=/home/u and no XDG_DATA_HOME the result is /home/u/.local/share/town; with
// neither, it is a folder relative to the working directory.
std::string RunOptions::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/town";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/town";
  return "town-data";
}

// Kept by hand: an option or device name added elsewhere has to be added to this text too.
const char* RunOptions::Usage() {
  return "usage: town [--headless] [--fast] [--seconds N] [--seed N] [--data DIR] [--script FILE] [--trace FILE]\n"
         "            [--screen WIDTHxHEIGHT] [--device NAME=VALUE]... [--content DIR] [--monkey SEED]\n"
         "  device NAME: network (none, carrier, wifi), region, platform (android, iphone, desktop), package, "
         "density,\n"
         "               remote-config (success, failure, never), remote-config-delay (seconds),\n"
         "               store-review (success, failure)\n"
         "  --content DIR: the content to play with (default: the shipped content), checked before the save is "
         "opened\n"
         "  --monkey SEED: a test tool; a seeded random player plays the run in place of a script\n";
}
