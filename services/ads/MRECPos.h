#pragma once

#include "Scripts/Data/EnumTraits.h"

// Where the medium rectangle stands: the service's named places, and four
// between the centre and an edge that are worked out from the screen.
#define MREC_POS_VALUES(X) \
  X(TopCenter, 0) \
  X(BottomCenter, 1) \
  X(CenterLeft, 2) \
  X(CenterRigh, 3) \
  X(Centered, 4) \
  X(TopCenterCenter, 5) \
  X(BottomCenterCenter, 6) \
  X(CenterCenterLeft, 7) \
  X(CenterCenterRigh, 8) \
  X(TopLeft, 9) \
  X(TopRight, 10) \
  X(BottomLeft, 11) \
  X(BottomRight, 12)

namespace Kelt::Ads {
enum class MRECPos : int { MREC_POS_VALUES(GAME_ENUM_VALUE) };
}  // namespace Kelt::Ads

template <>
struct EnumNames<Kelt::Ads::MRECPos> {
  using Enum = Kelt::Ads::MRECPos;
  static constexpr std::string_view kTypeName = "MRECPos";
  static constexpr std::array kEntries{MREC_POS_VALUES(GAME_ENUM_ENTRY)};
};
#undef MREC_POS_VALUES
