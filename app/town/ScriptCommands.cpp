#include "app/town/ScriptCommands.h"

#include "app/town/ScriptNumbers.h"
#include "engine/loop/Engine.h"

namespace {
using Args = std::vector<std::string>;

std::optional<ScriptAction> Always(std::function<void(engine::Engine&)> act) {
  return ScriptAction([act = std::move(act)](ScriptContext& context, std::string&) {
    act(context.engine);
    return true;
  });
}

std::optional<ScriptAction> ParseKey(const Args& args, std::string& problem) {
  if (args.size() != 2 || (args[0] != "down" && args[0] != "up")) {
    problem = "expected 'key down NAME' or 'key up NAME'";
    return std::nullopt;
  }
  const std::string name = args[1];
  if (args[0] == "down") return Always([name](engine::Engine& e) { e.input().KeyDown(name); });
  return Always([name](engine::Engine& e) { e.input().KeyUp(name); });
}

std::optional<ScriptAction> ParseTouch(const Args& args, std::string& problem) {
  const bool positioned = !args.empty() && (args[0] == "down" || args[0] == "move");
  const bool lifted = !args.empty() && args[0] == "up";
  if (!(positioned && args.size() == 4) && !(lifted && args.size() == 2)) {
    problem = "expected 'touch down ID X Y', 'touch move ID X Y' or 'touch up ID'";
    return std::nullopt;
  }
  const std::optional<int> id = ScriptNumbers::ParseInt(args[1]);
  if (!id) {
    problem = "the touch id must be a whole number";
    return std::nullopt;
  }
  if (lifted) return Always([id = *id](engine::Engine& e) { e.input().TouchUp(id); });
  const std::optional<double> x = ScriptNumbers::ParseFloat(args[2]);
  const std::optional<double> y = ScriptNumbers::ParseFloat(args[3]);
  if (!x || !y) {
    problem = "the touch position must be two numbers";
    return std::nullopt;
  }
  const engine::Vector2 at{static_cast<float>(*x), static_cast<float>(*y)};
  if (args[0] == "down") return Always([id = *id, at](engine::Engine& e) { e.input().TouchDown(id, at); });
  return Always([id = *id, at](engine::Engine& e) { e.input().TouchMove(id, at); });
}

std::optional<ScriptAction> ParseFocus(const Args& args, std::string& problem) {
  if (args.size() != 1 || (args[0] != "lost" && args[0] != "regained")) {
    problem = "expected 'focus lost' or 'focus regained'";
    return std::nullopt;
  }
  const bool focused = args[0] == "regained";
  return Always([focused](engine::Engine& e) { e.SetFocused(focused); });
}

ScriptCommands::Parser NoArguments(const std::string& word, std::function<void(engine::Engine&)> act) {
  return [word, act](const Args& args, std::string& problem) -> std::optional<ScriptAction> {
    if (!args.empty()) {
      problem = "'" + word + "' takes no arguments";
      return std::nullopt;
    }
    return Always(act);
  };
}
}  // namespace

ScriptCommands ScriptCommands::Defaults() {
  ScriptCommands commands;
  commands.Add("key", ParseKey);
  commands.Add("touch", ParseTouch);
  commands.Add("focus", ParseFocus);
  commands.Add("pause", NoArguments("pause", [](engine::Engine& e) { e.SetPaused(true); }));
  commands.Add("resume", NoArguments("resume", [](engine::Engine& e) { e.SetPaused(false); }));
  commands.Add("quit", NoArguments("quit", [](engine::Engine& e) { e.RequestQuit(); }));
  return commands;
}

void ScriptCommands::Add(const std::string& word, Parser parser) { parsers_[word] = std::move(parser); }

std::optional<ScriptAction> ScriptCommands::Parse(const std::vector<std::string>& words, std::string& problem) const {
  if (words.empty()) {
    problem = "a command must follow the time";
    return std::nullopt;
  }
  const auto it = parsers_.find(words.front());
  if (it == parsers_.end()) {
    problem = "unknown command '" + words.front() + "'";
    return std::nullopt;
  }
  return it->second(std::vector<std::string>(words.begin() + 1, words.end()), problem);
}
