#pragma once

namespace engine {

// Where the service places a banner or a medium rectangle.
enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };

}  // namespace engine
