#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/platform/SdlFrontEnd.h"

// An engine on a manual clock drawing into a 1280 x 720 window on SDL's
// offscreen driver; the window is made before the engine and closed after it.
struct WindowedEngine {
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  struct Holder {
    std::unique_ptr<engine::SdlFrontEnd> window;
  } holder;
  engine::ManualClock clock;
  engine::Engine engine{clock};
  std::string problem;  // why there is no window

  WindowedEngine() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    holder.window = engine::SdlFrontEnd::Open(engine, kWidth, kHeight, problem);
  }
  bool open() const { return holder.window != nullptr; }
};
