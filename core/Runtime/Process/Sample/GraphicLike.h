#pragma once

#include <concepts>

#include "engine/math/Color.h"
#include "engine/object/Object.h"

namespace ZorvGame::Core::Runtime::Process {

// What the fades need of an interface graphic or a sprite: a scene object
// with a colour.
template <typename T>
concept GraphicLike = std::derived_from<T, engine::Object> && requires(T& graphic, engine::Color color) {
  { graphic.color() } -> std::convertible_to<engine::Color>;
  graphic.SetColor(color);
};

}  // namespace ZorvGame::Core::Runtime::Process
