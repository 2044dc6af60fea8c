#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "app/town/ScriptCommands.h"

// A timed input script: one command a line, "TIME COMMAND ARGS...", TIME in
// seconds of the run or "+S", S seconds after the previous line ran; lines in
// time order, '#' starting a comment.
class Script {
 public:
  // Longer lines are refused: no hand-written command comes near it.
  static constexpr std::size_t kMaxLineBytes = 4096;

  struct Line {
    double time = 0.0;
    bool afterPrevious = false;  // time counts from when the previous line ran
    int number = 0;
    std::string text;
    std::string command;
    ScriptAction action;
  };

  // Fills error with the line's number and problem on the first bad line.
  static std::optional<Script> Parse(std::istream& in, const ScriptCommands& commands, std::string& error);
  static std::optional<Script> Load(const std::string& path, const ScriptCommands& commands, std::string& error);

  // Runs every line due by runTime; a line that holds (a wait) keeps the ones
  // after it back until a later call. False, with error set, when a line fails.
  bool RunDue(double runTime, ScriptContext& context, std::string& error);
  bool Finished() const { return next_ >= lines_.size(); }
  const std::vector<Line>& Lines() const { return lines_; }
  bool Uses(const std::string& command) const;

 private:
  double DueTime(const Line& line) const { return line.afterPrevious ? lastRan_ + line.time : line.time; }

  std::vector<Line> lines_;
  std::size_t next_ = 0;
  double lastRan_ = 0.0;
};
