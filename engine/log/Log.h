#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/log/LogLevel.h"
#include "engine/log/VectorFormat.h"

namespace engine {

// The engine log. Output can be switched off (the game does so once its
// analytics start); sinks added with AddSink, such as captures and the trace,
// hear every line whatever the switch says.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);
  // An error the player must hear of even while output is off: progress at
  // risk. It reaches the console output and every sink.
  static void Alert(std::string_view text);

  // Formats with fmt, so "{0}" placeholders work as written; vectors show as VectorFormat.h says.
  template <typename... Args>
  static void InfoF(fmt::format_string<Args...> format, Args&&... args) {
    Info(fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void WarningF(fmt::format_string<Args...> format, Args&&... args) {
    Warning(fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void ErrorF(fmt::format_string<Args...> format, Args&&... args) {
    Error(fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void AlertF(fmt::format_string<Args...> format, Args&&... args) {
    Alert(fmt::format(format, std::forward<Args>(args)...));
  }

  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // The console output, standard error by default; gives back the one it replaces.
  static Sink SetOutput(Sink output);

  static int AddSink(Sink sink);
  static void RemoveSink(int id);

 private:
  static void Tell(LogLevel level, std::string_view text, bool evenWhenOff);
};

}  // namespace engine
