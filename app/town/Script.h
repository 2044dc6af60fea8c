#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "app/town/ScriptCommands.h"

// A timed input script: one command a line, "TIME COMMAND ARGS...", TIME in
// seconds of the run, lines in time order, '#' starting a comment.
class Script {
 public:
  struct Line {
    double time = 0.0;
    int number = 0;
    std::string text;
    ScriptAction action;
  };

  // Fills error with the line's number and problem on the first bad line.
  static std::optional<Script> Parse(std::istream& in, const ScriptCommands& commands, std::string& error);
  static std::optional<Script> Load(const std::string& path, const ScriptCommands& commands, std::string& error);

  // Runs every line due by runTime. False, with error set, when a line fails.
  bool RunDue(double runTime, ScriptContext& context, std::string& error);
  bool Finished() const { return next_ >= lines_.size(); }
  const std::vector<Line>& Lines() const { return lines_; }

 private:
  std::vector<Line> lines_;
  std::size_t next_ = 0;
};
