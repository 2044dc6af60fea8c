#pragma once

#include "core/Runtime/Utils/DeviceType.h"

namespace ZorvGame::Core::Runtime::Utils {

// Classifies the device from the engine's screen: its size in pixels and its
// density in dots per inch.
class DeviceUtils {
 public:
  static float DeviceDiagonalSizeInInches();
  static DeviceType GetDeviceType();

  // The same for a given screen. An unknown density (0 or less) gives a
  // diagonal of 0 and a phone.
  static float DiagonalInches(float width, float height, float dpi);
  static DeviceType TypeOf(float width, float height, float dpi);
};

}  // namespace ZorvGame::Core::Runtime::Utils
