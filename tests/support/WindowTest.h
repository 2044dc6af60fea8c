#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/SdlFrontEnd.h"
#include "engine/render/gl/GlRenderer.h"
#include "tests/engine/ui/UiFixture.h"

namespace enginetest {

// Holds the window, so that it is made before the engine and closed after it.
struct WindowHolder {
  std::unique_ptr<engine::SdlFrontEnd> window;
};

// The engine of UiFixture drawing into a small window on SDL's offscreen
// driver (no display needed); skipped where no window can be made. Suites
// named Window... run with the GL driver's leaks at exit ignored.
class WindowTest : protected WindowHolder, public engine::UiFixture {
protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;

  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string problem;
    window = engine::SdlFrontEnd::Open(engine, kWidth, kHeight, problem);
    if (!window)
      GTEST_SKIP() << "no window: " << problem;
  }

  engine::GlRenderer &renderer() { return engine.System<engine::GlRenderer>(); }
};

} // namespace enginetest
