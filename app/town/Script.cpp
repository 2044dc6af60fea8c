#include "app/town/Script.h"

#include <fstream>
#include <sstream>

#include "app/town/ScriptNumbers.h"

namespace {
std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string LineError(int number, const std::string& problem, const std::string& text) {
  return "script line " + std::to_string(number) + ": " + problem + ": " + text;
}
}  // namespace

std::optional<Script> Script::Parse(std::istream& in, const ScriptCommands& commands, std::string& error) {
  Script script;
  std::string raw;
  int number = 0;
  double lastTime = 0.0;
  while (std::getline(in, raw)) {
    ++number;
    std::string text = raw.substr(0, raw.find('#'));
    std::vector<std::string> words = SplitWords(text);
    if (words.empty()) continue;
    const std::optional<double> time = ScriptNumbers::ParseSeconds(words.front());
    if (!time) {
      error = LineError(number, "the time must be seconds of zero or more", raw);
      return std::nullopt;
    }
    if (*time < lastTime) {
      error = LineError(number, "lines must be in time order", raw);
      return std::nullopt;
    }
    words.erase(words.begin());
    std::string problem;
    std::optional<ScriptAction> action = commands.Parse(words, problem);
    if (!action) {
      error = LineError(number, problem, raw);
      return std::nullopt;
    }
    lastTime = *time;
    script.lines_.push_back({*time, number, raw, std::move(*action)});
  }
  return script;
}

std::optional<Script> Script::Load(const std::string& path, const ScriptCommands& commands, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read script " + path;
    return std::nullopt;
  }
  return Parse(in, commands, error);
}

bool Script::RunDue(double runTime, ScriptContext& context, std::string& error) {
  while (next_ < lines_.size() && lines_[next_].time <= runTime) {
    const Line& line = lines_[next_++];
    std::string problem;
    if (!line.action(context, problem)) {
      error = LineError(line.number, problem, line.text);
      return false;
    }
  }
  return true;
}
