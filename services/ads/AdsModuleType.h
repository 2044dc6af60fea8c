#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Which ad module the ad manager builds; only ApplovinMax has one.
#define ADS_MODULE_TYPE_VALUES(X) \
  X(ApplovinMax, 0) \
  X(YodoAds, 1)

namespace Kelt::Ads {
enum class AdsModuleType : std::uint8_t { ADS_MODULE_TYPE_VALUES(GAME_ENUM_VALUE) };
}  // namespace Kelt::Ads

template <>
struct EnumNames<Kelt::Ads::AdsModuleType> {
  using Enum = Kelt::Ads::AdsModuleType;
  static constexpr std::string_view kTypeName = "AdsModuleType";
  static constexpr std::array kEntries{ADS_MODULE_TYPE_VALUES(GAME_ENUM_ENTRY)};
};
#undef ADS_MODULE_TYPE_VALUES
