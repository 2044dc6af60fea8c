#pragma once

#include <fstream>
#include <string>

namespace engine {
class Engine;
}

// Appends what the game tells the analytics and attribution services to
// analytics.jsonl and attribution.jsonl in the data folder, one JSON object a
// line, and prints the addresses the game asks to open (it opens none).
class ServiceRecordWriter {
 public:
  static constexpr const char* kAnalyticsFile = "analytics.jsonl";
  static constexpr const char* kAttributionFile = "attribution.jsonl";

  // False when a file cannot be written.
  bool Open(const std::string& dataDir, engine::Engine& engine);

 private:
  std::ofstream analytics_;
  std::ofstream attribution_;
};
