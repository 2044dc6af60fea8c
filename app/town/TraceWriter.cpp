/*
 * Gathers what the run emits into one stream of stamped records. Open installs three process-wide
 * hooks: the trace writer, a log sink and an event observer. The last two only emit trace records
 * themselves, so log lines and game events reach Write by the same path as other records. The
 * destructor takes the hooks out again, since they would otherwise call into a destroyed writer.
 */
#include "app/town/TraceWriter.h"

#include <iostream>

#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/log/Trace.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;
using ZorvGame::Core::Runtime::EventManager::GameEvent;

namespace {
void TraceEvent(const GameEvent& event) { engine::Trace::Emit("event", event.TraceFields()); }
}  // namespace

TraceWriter::~TraceWriter() {
  // Zero means Open never added a sink.
  if (logSink_) engine::Log::RemoveSink(logSink_);
  EventManager::SetRaiseObserver(nullptr);
  engine::Trace::SetWriter(nullptr);
}

bool TraceWriter::Open(const std::string& path, Stamp stamp) {
  if (!path.empty()) {
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) return false;
  }
  path_ = path;
  stamp_ = std::move(stamp);
  engine::Trace::SetWriter([this](std::string_view kind, const nlohmann::ordered_json& fields) { Write(kind, fields); });
  logSink_ = engine::Log::AddSink([](engine::LogLevel level, std::string_view text) {
    engine::Trace::Emit("log", {{"level", engine::LogLevelName(level)}, {"text", text}});
  });
  EventManager::SetRaiseObserver(&TraceEvent);
  return true;
}

void TraceWriter::Write(std::string_view kind, const nlohmann::ordered_json& fields) {
  // The stamp is asked for anew with each record.
  const auto [frame, time] = stamp_();
  nlohmann::ordered_json record;
  record["frame"] = frame;
  record["time"] = time;
  record["kind"] = kind;
  // A field named frame, time or kind would replace the value set above.
  for (const auto& [key, value] : fields.items()) record[key] = value;
  for (const Listener& listener : listeners_) listener(record);
  // Waiting script lines still see the run after the file failed.
  if (!out_.is_open() || failed_) return;
  out_ << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out_.flush();
  if (!out_) {
    failed_ = true;
    std::cerr << "town: cannot write the trace " << path_ << "; the run goes on without it\n";
  }
}
