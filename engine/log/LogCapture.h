#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogLevel.h"

namespace engine {

// Records every log line while it lives; tests read what was said.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  std::vector<std::string> Texts(LogLevel level) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  int sinkId_;
  std::vector<Line> lines_;
};

}  // namespace engine
