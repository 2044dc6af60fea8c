/*
 * Reaches the running engine's screen through its Input, and changes size or density only when the
 * new values pass the checks.
 */
#include "engine/input/Screen.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace engine {

Screen& Screen::Current() { return Input::Current().screen(); }

bool Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    Log::WarningF("Screen size {0} x {1} refused: each side must be 1 to {2} pixels", width, height, kMaxSide);
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

bool Screen::SetDpi(float dpi) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(dpi > 0.0f)) {
    Log::WarningF("Screen density {0} refused: it must be above 0", dpi);
    return false;
  }
  dpi_ = dpi;
  return true;
}

}  // namespace engine
