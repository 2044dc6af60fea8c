/*
 * Holds a shared compile-time zero vector for two-dimensional code.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace ZorvGame::Core::Runtime::Utils {

class Vector2Utils {
 public:
  static constexpr engine::Vector2 Zero{0, 0};
};

}  // namespace ZorvGame::Core::Runtime::Utils
