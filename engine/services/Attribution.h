#pragma once

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/loop/EngineSystem.h"
#include "engine/services/AdRevenueRecord.h"

namespace engine {

// The attribution service, standing in: it keeps the advert revenue records it
// is sent, traces them and tells its listeners (the app writes them out).
class Attribution : public EngineSystem {
 public:
  static Attribution& Current();

  void TrackAdRevenue(const AdRevenueRecord& record);
  const std::vector<AdRevenueRecord>& records() const { return records_; }
  void AddListener(std::function<void(const AdRevenueRecord&)> listener) { listeners_.push_back(std::move(listener)); }

  static nlohmann::ordered_json ToJson(const AdRevenueRecord& record);

 private:
  std::vector<AdRevenueRecord> records_;
  std::vector<std::function<void(const AdRevenueRecord&)>> listeners_;
};

}  // namespace engine
