#pragma once

#include <cstdint>

#include "Scripts/Data/EnumTraits.h"

// Advert format; its value names are also the placement ids of revenue reports.
#define ADS_TYPE_VALUES(X) \
  X(Banner, 0) \
  X(Interstitial, 1) \
  X(Rewarded, 2) \
  X(AppOpen, 3) \
  X(MREC, 4)

namespace Kelt::Ads {
enum class AdsType : std::uint8_t { ADS_TYPE_VALUES(GAME_ENUM_VALUE) };
}  // namespace Kelt::Ads

template <>
struct EnumNames<Kelt::Ads::AdsType> {
  using Enum = Kelt::Ads::AdsType;
  static constexpr std::string_view kTypeName = "AdsType";
  static constexpr std::array kEntries{ADS_TYPE_VALUES(GAME_ENUM_ENTRY)};
};
#undef ADS_TYPE_VALUES
