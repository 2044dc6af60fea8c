/*
 * Keeps each advert revenue record, traces it as JSON, then calls the listeners in the order they
 * were added, all before TrackAdRevenue returns.
 */
#include "engine/services/Attribution.h"

#include "engine/log/Trace.h"
#include "engine/loop/Engine.h"

namespace engine {

Attribution& Attribution::Current() { return Engine::Current().System<Attribution>(); }

void Attribution::TrackAdRevenue(const AdRevenueRecord& record) {
  records_.push_back(record);
  Trace::Emit("attribution", ToJson(record));
  for (const auto& listener : listeners_) listener(record);
}

nlohmann::ordered_json Attribution::ToJson(const AdRevenueRecord& record) {
  // The ordered JSON type writes keys in the order they are assigned below, so moving a line
  // changes the output.
  nlohmann::ordered_json json;
  json["source"] = record.source;
  json["currency"] = record.currency;
  json["revenue"] = record.revenue;
  json["ad_unit"] = record.adUnitId;
  json["network"] = record.networkName;
  json["placement"] = record.placementId;
  return json;
}

}  // namespace engine
