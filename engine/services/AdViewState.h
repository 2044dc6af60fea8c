#pragma once

#include <map>
#include <string>

#include "engine/math/Color.h"
#include "engine/services/AdFormat.h"
#include "engine/services/AdPosition.h"

namespace engine {

// A banner or medium rectangle as the service holds it.
struct AdViewState {
  AdFormat format = AdFormat::Banner;
  bool visible = false;
  bool customPosition = false;
  AdPosition position = AdPosition::TopLeft;
  float x = 0.0f;  // density-independent units, for a custom position
  float y = 0.0f;
  std::map<std::string, std::string> extras;
  Color background = Color::Clear();
};

}  // namespace engine
