/*
 * Fixes the pair to an int key and a 64-bit value, redeclaring the constructors because they are
 * not inherited.
 */
#pragma once

#include <cstdint>

#include "core/Runtime/Utils/Pair.h"

namespace ZorvGame::Core::Runtime::Utils {

class PairIntLong : public Pair<int, std::int64_t> {
 public:
  PairIntLong() = default;
  PairIntLong(int key, std::int64_t value) : Pair(key, value) {}
};

}  // namespace ZorvGame::Core::Runtime::Utils
