/*
 * Specialises EnumNames for the service's AdPosition, pairing nine places with the text that
 * stands for them.
 */
#pragma once

#include "Scripts/Data/EnumTraits.h"
#include "engine/services/AdPosition.h"

// The names of the service's banner places, as the advert configuration writes them.
template <>
struct EnumNames<engine::AdPosition> {
  using Enum = engine::AdPosition;
  // The type name given here is BannerPosition although the enum is AdPosition, so look for this
  // string, not the C++ name.
  static constexpr std::string_view kTypeName = "BannerPosition";
  static constexpr std::array kEntries{
      EnumEntry<Enum>{Enum::TopLeft, "TopLeft"},        EnumEntry<Enum>{Enum::TopCenter, "TopCenter"},
      EnumEntry<Enum>{Enum::TopRight, "TopRight"},      EnumEntry<Enum>{Enum::Centered, "Centered"},
      EnumEntry<Enum>{Enum::CenterLeft, "CenterLeft"},  EnumEntry<Enum>{Enum::CenterRight, "CenterRight"},
      EnumEntry<Enum>{Enum::BottomLeft, "BottomLeft"},  EnumEntry<Enum>{Enum::BottomCenter, "BottomCenter"},
      EnumEntry<Enum>{Enum::BottomRight, "BottomRight"}};
};
