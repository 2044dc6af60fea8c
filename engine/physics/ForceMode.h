#pragma once

namespace engine {

// Force and Acceleration act over the coming step; Impulse and VelocityChange
// change the velocity at once. Acceleration and VelocityChange ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine
