/*
 * Holds one paid impression as a game event and writes it into trace fields, with the mediation
 * record nested as a JSON object of its own.
 */
#pragma once

#include <optional>
#include <string>

#include "core/Runtime/EventManager/GameEvent.h"
#include "engine/services/AdInfo.h"
#include "services/ads/AdsType.h"

namespace Kelt::Ads {

// An advert impression was paid for.
class AdsRevPaidEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  // The mediation service's record of the paid impression; absent when it sent none.
  std::optional<engine::AdInfo> info;
  AdsType adsType = AdsType::Banner;
  std::string adUnitId;

  void WriteFields(engine::Trace::Fields& fields) const override {
    // An absent record becomes an explicit null, so the "info" key is written either way. The
    // optional is tested first because reading a member through an empty one is undefined.
    fields["info"] = info ? nlohmann::ordered_json{{"adUnitId", info->adUnitId},
                                                   {"format", info->format},
                                                   {"networkName", info->networkName},
                                                   {"creativeIdentifier", info->creativeIdentifier},
                                                   {"placement", info->placement},
                                                   {"revenue", info->revenue}}
                          : nullptr;
    fields["adsType"] = EnumName(adsType);
    fields["adUnitId"] = adUnitId;
  }
};

}  // namespace Kelt::Ads
