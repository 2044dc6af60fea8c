#pragma once

#include <cstdint>
#include <utility>

#include "engine/object/Component.h"

namespace engine {

// Order of calls between components: class execution order, then creation.
inline std::pair<int, std::uint64_t> ExecutionKey(const Component& component) {
  return {component.Type().ExecutionOrder(), component.Serial()};
}

inline bool RunsBefore(const Component* a, const Component* b) { return ExecutionKey(*a) < ExecutionKey(*b); }

}  // namespace engine
