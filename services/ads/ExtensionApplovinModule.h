#pragma once

#include <optional>
#include <variant>

#include "engine/math/Vector2.h"
#include "engine/services/AdPosition.h"
#include "services/ads/MRECPos.h"

namespace Kelt::Ads {

// Where the medium rectangle goes on this screen: a place the service names,
// or a top-left corner in density-independent units.
class ExtensionApplovinModule {
 public:
  using Placement = std::variant<engine::AdPosition, engine::Vector2>;

  static constexpr float kMrecWidth = 300.0f;
  static constexpr float kMrecHeight = 250.0f;

  // The top-left corner of a sizeX x sizeY box at the position, in density-independent units.
  static engine::Vector2 GetPositionBannerExtra(MRECPos position, float sizeX, float sizeY);
  // Nothing for a value that is no position.
  static std::optional<Placement> PlacementOf(MRECPos position);
};

}  // namespace Kelt::Ads
