/*
 * Feeds handmade SDL events to the mapper and checks the touches, keys and application state the
 * engine then shows. Poll opens a batch, applies its events in order and runs one frame, after
 * which Input is read. Window events can also go through Apply alone, because pause, quit and
 * screen size change without a frame.
 */
#include "engine/platform/SdlEventMapper.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// A window of 640 x 360 points on a drawable of twice as many pixels each way.
class SdlEventMapperTest : public UiFixture {
 protected:
  void Apply(const SDL_Event& event) { mapper.Apply(event, engine, sizes); }
  // One poll of events, then the frame that sees them.
  void Poll(const std::vector<SDL_Event>& events) {
    mapper.StartPoll(engine);
    for (const SDL_Event& event : events) Apply(event);
    Frame();
  }

  // A which of 0 is an ordinary mouse, while SDL_TOUCH_MOUSEID marks one that SDL makes up from a
  // finger. Window rows count downwards.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
  }
  // SDL gives finger places as fractions of the window from 0 to 1, not in points.
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
  }
  static SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
  }

  SdlEventMapper mapper;
  SdlEventMapper::Sizes sizes{640, 360, 1280, 720};
};

// A point maps to the middle of the 2 x 2 pixels it covers, with y turned over. For (320, 90) that
// is x = 320.5 * 2 = 641 and y = 720 - 90.5 * 2 = 539.
TEST_F(SdlEventMapperTest, TheMouseIsTouchZeroInDrawablePixelsFromTheLowerLeft) {
  const struct {
    int x, y;
    Vector2 expected;
  } cases[] = {{0, 0, {1, 719}}, {639, 359, {1279, 1}}, {320, 90, {641, 539}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Poll({Mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y)});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, SdlEventMapper::kMouseTouchId);
    EXPECT_EQ(Input::GetTouch(0).position, c.expected);
    Poll({Mouse(SDL_MOUSEBUTTONUP, c.x, c.y)});
    // One more frame after the release clears the touch, so the next case starts with none.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
  }
}

// Fractions scale straight to the drawable: 0.25 gives x = 320 and y = 720 - 180 = 540. The mouse
// event lies at the same spot as finger 77 and must not add a third touch.
TEST_F(SdlEventMapperTest, FingersAreTouchesOfTheirOwnAndTheMouseSdlMakesOfThemIsIgnored) {
  Poll({Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f), Mouse(SDL_MOUSEBUTTONDOWN, 160, 90, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERDOWN, 12, 0.5f, 1.0f)});
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{320, 540}));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(1).position, (Vector2{640, 0}));
  Poll({Finger(SDL_FINGERUP, 77, 0.25f, 0.25f)});
  Poll({Finger(SDL_FINGERDOWN, 5, 0.0f, 0.0f)});
  ASSERT_EQ(Input::touchCount(), 2);
  // The new finger takes the free id 1 but is listed after finger 12, so a touch's index does not
  // follow its id.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1) << "a lifted finger's id is free again";
}

TEST_F(SdlEventMapperTest, KeysGoByTheEngineNamesAndAreLetGoWhenFocusIsLost) {
  Poll({Key(SDL_KEYDOWN, SDLK_w), Key(SDL_KEYDOWN, SDLK_SPACE), Key(SDL_KEYDOWN, SDLK_LSHIFT)});
  EXPECT_TRUE(Input::GetKeyDown("w"));
  EXPECT_TRUE(Input::GetKey("space"));
  EXPECT_TRUE(Input::GetKey("left shift"));
  // No key-up events are sent here; losing focus alone has to release the held keys.
  Poll({Window(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_FALSE(engine.focused());
  EXPECT_TRUE(Input::GetKeyUp("w"));
  EXPECT_FALSE(Input::GetKey("space"));
  Poll({Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_TRUE(engine.focused());
}

TEST_F(SdlEventMapperTest, AMinimisedWindowPausesTheGameAndClosingItQuits) {
  Apply(Window(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(engine.paused());
  Apply(Window(SDL_WINDOWEVENT_RESTORED));
  EXPECT_FALSE(engine.paused());
  EXPECT_FALSE(engine.quitRequested());
  Apply(Window(SDL_WINDOWEVENT_CLOSE));
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(SdlEventMapperTest, AResizeSetsTheScreenToTheDrawableSize) {
  // The event itself carries no size, so the mapper must take it from sizes, and from the drawable
  // pair, not the window's points.
  sizes = {800, 600, 1600, 1200};
  Apply(Window(SDL_WINDOWEVENT_SIZE_CHANGED));
  EXPECT_EQ(engine.input().screen().width(), 1600);
  EXPECT_EQ(engine.input().screen().height(), 1200);
}

TEST_F(SdlEventMapperTest, AClickPressedAndReleasedWithinOnePollStillClicksTheButton) {
  int clicks = 0;
  MakeButton("Play", MakeCanvas("hud", 0), {0, 0, 400, 400}, clicks);
  // The point (50, 300) lands at pixel (101, 119), inside the button. The empty poll after it
  // gives the engine one more frame before the clicks are counted.
  Poll({Mouse(SDL_MOUSEBUTTONDOWN, 50, 300), Mouse(SDL_MOUSEBUTTONUP, 50, 300)});
  Poll({});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
