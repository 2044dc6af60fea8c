#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// Takes the run's trace: each record (frame, time, kind, then the kind's
// fields) goes to the listeners and, when a file is given, out as a JSON line.
class TraceWriter {
 public:
  using Stamp = std::function<std::pair<std::uint64_t, double>()>;
  using Listener = std::function<void(const nlohmann::ordered_json& record)>;

  TraceWriter() = default;
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  // Starts tracing, into path unless it is empty; false when the file cannot be written.
  bool Open(const std::string& path, Stamp stamp);
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  // True once a line could not be written (a full disk, say); said once on
  // standard error, and the run goes on without the rest of its trace.
  bool Failed() const { return failed_; }

 private:
  void Write(std::string_view kind, const nlohmann::ordered_json& fields);

  std::ofstream out_;
  std::string path_;
  Stamp stamp_;
  std::vector<Listener> listeners_;
  int logSink_ = 0;
  bool failed_ = false;
};
