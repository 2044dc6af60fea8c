#pragma once

namespace engine {

// One axis of a transform's local space.
enum class TweenAxis { X, Y, Z };

}  // namespace engine
