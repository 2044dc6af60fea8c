#pragma once

namespace engine {

// Shortest: the rotation takes the short way to the target orientation.
// Euler: each Euler angle runs from its start value to the given one, so a
// turn of 270 degrees turns 270 degrees.
enum class RotateMode { Shortest, Euler };

}  // namespace engine
