#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/town/ScriptPointers.h"
#include "app/town/TraceMatch.h"

namespace engine {
class Engine;
}

// What a script line acts on.
struct ScriptContext {
  engine::Engine& engine;
  ScriptPointers pointers;
  double now = 0.0;  // seconds of the run
  // The trace line a waiting line looks for, and whether it has appeared.
  std::optional<TraceMatch> awaited{};
  bool awaitedSeen = false;

  // The run hands every trace record here.
  void Offer(const nlohmann::ordered_json& record) {
    if (awaited && !awaitedSeen && awaited->Matches(record)) awaitedSeen = true;
  }
};

// What a line did: done, still holding (asked again next frame), or failed.
enum class ScriptStep { kDone, kHold, kFailed };

// A parsed line, run when its time comes; a failure (with a problem) fails the run.
using ScriptAction = std::function<ScriptStep(ScriptContext&, std::string& problem)>;

// The script's commands by their first word. Each parser checks its arguments
// when the script is read, so a bad line fails before the run starts.
class ScriptCommands {
 public:
  using Parser = std::function<std::optional<ScriptAction>(const std::vector<std::string>& args, std::string& problem)>;

  // The commands every run knows.
  static ScriptCommands Defaults();

  void Add(const std::string& word, Parser parser);
  std::optional<ScriptAction> Parse(const std::vector<std::string>& words, std::string& problem) const;

 private:
  std::map<std::string, Parser> parsers_;
};
