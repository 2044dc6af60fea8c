#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/log/FixedDecimals.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The one text form of vectors in log lines, "(1.50, 0.00, -2.25)": two
// decimals each, rounded as FixedDecimals does. Width and fill apply to the whole.
template <>
struct fmt::formatter<engine::Vector3> : fmt::formatter<std::string_view> {
  template <typename FormatContext>
  auto format(const engine::Vector3& v, FormatContext& context) const {
    const std::string text = "(" + engine::FixedDecimals::Format(v.x, 2) + ", " +
                             engine::FixedDecimals::Format(v.y, 2) + ", " + engine::FixedDecimals::Format(v.z, 2) + ")";
    return fmt::formatter<std::string_view>::format(text, context);
  }
};

template <>
struct fmt::formatter<engine::Vector2> : fmt::formatter<std::string_view> {
  template <typename FormatContext>
  auto format(const engine::Vector2& v, FormatContext& context) const {
    const std::string text =
        "(" + engine::FixedDecimals::Format(v.x, 2) + ", " + engine::FixedDecimals::Format(v.y, 2) + ")";
    return fmt::formatter<std::string_view>::format(text, context);
  }
};
