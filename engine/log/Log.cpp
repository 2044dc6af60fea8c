/*
 * Every message goes through Tell, which hands it first to the single output and then to each
 * added sink. The on/off switch silences the output alone: sinks still get every message, and
 * Alert reaches the output even when it is off. All calls share one LogState.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct SinkEntry {
  int id;
  Log::Sink sink;
};

struct LogState {
  bool enabled = true;
  Log::Sink output = [](LogLevel level, std::string_view text) {
    // A string_view need not end in a zero byte, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  };
  std::vector<SinkEntry> sinks;
  int nextId = 1;
};

LogState& State() {
  // Built on first use, so code that logs during static initialization finds it ready.
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Alert(std::string_view text) { Tell(LogLevel::Error, text, true); }

void Log::Write(LogLevel level, std::string_view text) { Tell(level, text, false); }

void Log::Tell(LogLevel level, std::string_view text, bool evenWhenOff) {
  LogState& state = State();
  if ((state.enabled || evenWhenOff) && state.output) state.output(level, text);
  // A copy, so that a sink may add or remove sinks while it is told.
  const std::vector<SinkEntry> sinks = state.sinks;
  // A sink removed during this loop still gets the current message, and one added starts with the
  // next.
  for (const SinkEntry& entry : sinks) entry.sink(level, text);
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled; }
// Hands back the previous output, so a caller can restore it later.
Log::Sink Log::SetOutput(Sink output) { return std::exchange(State().output, std::move(output)); }

int Log::AddSink(Sink sink) {
  LogState& state = State();
  // Ids only count up, so an old id does not match a later sink.
  const int id = state.nextId++;
  state.sinks.push_back({id, std::move(sink)});
  return id;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const SinkEntry& entry) { return entry.id == id; });
}

}  // namespace engine
