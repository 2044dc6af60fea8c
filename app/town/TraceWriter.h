#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Writes the run's trace as JSON lines: frame, time, kind, then the kind's fields.
class TraceWriter {
 public:
  using Stamp = std::function<std::pair<std::uint64_t, double>()>;

  TraceWriter() = default;
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  // Starts tracing into path; false when the file cannot be written.
  bool Open(const std::string& path, Stamp stamp);
  // True once a line could not be written (a full disk, say); said once on
  // standard error, and the run goes on without the rest of its trace.
  bool Failed() const { return failed_; }

 private:
  void Write(std::string_view kind, const nlohmann::ordered_json& fields);

  std::ofstream out_;
  std::string path_;
  Stamp stamp_;
  int logSink_ = 0;
  bool failed_ = false;
};
