/*
 * Opens two files for appending and hooks a listener onto each reporting service, so that what a
 * service reports after Open has succeeded becomes one line in its file.
 */
#include "app/town/ServiceRecordWriter.h"

#include <filesystem>
#include <iostream>

#include "engine/loop/Engine.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/UrlOpener.h"

namespace {
void WriteLine(std::ofstream& out, const nlohmann::ordered_json& record) {
  // Bytes that are not valid UTF-8 are replaced, where dump would throw by default.
  out << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out.flush();
}
}  // namespace

bool ServiceRecordWriter::Open(const std::string& dataDir, engine::Engine& engine) {
  const std::filesystem::path dir(dataDir);
  analytics_.open(dir / kAnalyticsFile, std::ios::out | std::ios::app);
  attribution_.open(dir / kAttributionFile, std::ios::out | std::ios::app);
  // With either file unopened, no listener is added.
  if (!analytics_ || !attribution_) return false;
  // The listeners keep this, so the writer must outlive the services' last report.
  engine.System<engine::Analytics>().AddListener(
      [this](const engine::Analytics::Record& record) { WriteLine(analytics_, engine::Analytics::ToJson(record)); });
  engine.System<engine::Attribution>().AddListener(
      [this](const engine::AdRevenueRecord& record) { WriteLine(attribution_, engine::Attribution::ToJson(record)); });
  engine.System<engine::UrlOpener>().AddListener([](const std::string& url) { std::cerr << "town: open URL " << url << '\n'; });
  return true;
}
