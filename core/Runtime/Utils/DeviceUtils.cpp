/*
 * Tells tablets from phones by the shape and physical size of the screen. The two parameterless
 * methods read the current engine screen and pass its numbers to DiagonalInches and TypeOf, which
 * depend on nothing but their arguments.
 */
#include "core/Runtime/Utils/DeviceUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"

namespace ZorvGame::Core::Runtime::Utils {

namespace {
constexpr float kTabletMaxAspect = 1.6f;
constexpr float kTabletMinInches = 6.5f;
}  // namespace

float DeviceUtils::DiagonalInches(float width, float height, float dpi) {
  // Written as a negated comparison so that a NaN density is caught along with zero and negative
  // ones.
  if (!(dpi > 0.0f)) return 0.0f;
  const float w = width / dpi;
  const float h = height / dpi;
  return std::sqrt(w * w + h * h);
}

DeviceType DeviceUtils::TypeOf(float width, float height, float dpi) {
  const float shorter = std::min(width, height);
  if (!(dpi > 0.0f) || !(shorter > 0.0f)) return DeviceType::Phone;
  const float aspect = std::max(width, height) / shorter;
  // Both tests must hold: 2048 by 1536 at 264 dpi has aspect 1.33 and a diagonal of 2560 / 264 =
  // 9.7 inches, so it is a tablet, while 1920 by 1080 has aspect 1.78 and is a phone at any
  // density.
  return aspect < kTabletMaxAspect && DiagonalInches(width, height, dpi) > kTabletMinInches ? DeviceType::Tablet
                                                                                            : DeviceType::Phone;
}

float DeviceUtils::DeviceDiagonalSizeInInches() {
  const engine::Screen& screen = engine::Screen::Current();
  return DiagonalInches(static_cast<float>(screen.width()), static_cast<float>(screen.height()), screen.dpi());
}

DeviceType DeviceUtils::GetDeviceType() {
  const engine::Screen& screen = engine::Screen::Current();
  return TypeOf(static_cast<float>(screen.width()), static_cast<float>(screen.height()), screen.dpi());
}

}  // namespace ZorvGame::Core::Runtime::Utils
