#include <gtest/gtest.h>

#include "support/WindowTest.h"

namespace engine {
namespace {

class WindowClickTest : public enginetest::WindowTest {
 protected:
  void Push(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = window->windowId();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  // What the app does each frame: take the window's events, then step.
  void PollAndStep() {
    window->PollEvents(engine);
    Frame();
  }
};

// The button sits in the lower left; window rows count from the top.
TEST_F(WindowClickTest, AClickOnAButtonInTheWindowReachesItsHandler) {
  int clicks = 0;
  MakeButton("PlayButton", MakeCanvas("hud", 0), {0, 0, 100, 50}, clicks);
  Push(SDL_MOUSEBUTTONDOWN, 40, kHeight - 20);
  PollAndStep();
  Push(SDL_MOUSEBUTTONUP, 40, kHeight - 20);
  PollAndStep();
  EXPECT_EQ(clicks, 1);
  Push(SDL_MOUSEBUTTONDOWN, 40, 20);
  Push(SDL_MOUSEBUTTONUP, 40, 20);
  PollAndStep();
  PollAndStep();
  EXPECT_EQ(clicks, 1) << "a click near the top of the window is not on the button";
}

}  // namespace
}  // namespace engine
