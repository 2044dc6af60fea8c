/*
 * Translates SDL events into calls on the engine and its input. Apply picks a handler by event
 * type; fingers and the mouse both go through Press and Lift, which share the record of what was
 * pressed in the current poll. Held keys, fingers and the mouse button are remembered so that
 * losing focus can release them. StartPoll has to come before each poll's Apply calls, or lifts
 * held back are not sent.
 */
#include "engine/platform/SdlEventMapper.h"

#include <algorithm>
#include <cctype>

#include "engine/loop/Engine.h"

namespace engine {

namespace {
// A window point (origin top left) as a drawable pixel position from the lower
// left, at the pixel's centre.
Vector2 FromWindow(float x, float y, const SdlEventMapper::Sizes& sizes) {
  // The floor of 1 avoids dividing by a zero window size. With an 800 x 600 window on a 1600 x
  // 1200 drawable both scales are 2, so the point (10, 0) becomes (21, 1199).
  const float scaleX = static_cast<float>(sizes.drawableWidth) / static_cast<float>(std::max(1, sizes.windowWidth));
  const float scaleY = static_cast<float>(sizes.drawableHeight) / static_cast<float>(std::max(1, sizes.windowHeight));
  return {(x + 0.5f) * scaleX, static_cast<float>(sizes.drawableHeight) - (y + 0.5f) * scaleY};
}

// Fingers come as fractions of the window, origin top left.
Vector2 FromFraction(float x, float y, const SdlEventMapper::Sizes& sizes) {
  // y is flipped: 0.25 down a drawable 1000 pixels high is 750 from the bottom.
  return {x * static_cast<float>(sizes.drawableWidth), (1.0f - y) * static_cast<float>(sizes.drawableHeight)};
}
}  // namespace

std::string SdlEventMapper::KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  // The cast to unsigned char matters: tolower is undefined for negative values, which bytes
  // outside ASCII can have.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

void SdlEventMapper::StartPoll(Engine& engine) {
  // Cleared before the loop, because Lift holds back any id still in this set and would queue the
  // due lifts again. The swap empties the queue, so each lift is sent once.
  pressedThisPoll_.clear();
  std::vector<Lifted> due;
  due.swap(deferredLifts_);
  for (const Lifted& lifted : due) Lift(engine, lifted.id, lifted.at);
}

void SdlEventMapper::Press(Engine& engine, int id, Vector2 at) {
  pressedThisPoll_.insert(id);
  engine.input().TouchDown(id, at);
}

// Ends a touch, or queues the end if the touch began in this poll. For a click that goes down and
// up in one poll, TouchDown is sent now, the frame runs, and the next StartPoll sends TouchMove
// and TouchUp.
void SdlEventMapper::Lift(Engine& engine, int id, std::optional<Vector2> at) {
  if (pressedThisPoll_.count(id) != 0) {
    deferredLifts_.push_back({id, at});
    return;
  }
  // The last position goes in before the release; without one the touch ends where it last was.
  if (at) engine.input().TouchMove(id, *at);
  engine.input().TouchUp(id);
}

void SdlEventMapper::Apply(const SDL_Event& event, Engine& engine, const Sizes& sizes) {
  switch (event.type) {
    case SDL_QUIT: engine.RequestQuit(); break;
    case SDL_APP_WILLENTERBACKGROUND: engine.SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: engine.SetPaused(false); break;
    case SDL_WINDOWEVENT: ApplyWindowEvent(event.window, engine, sizes); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: ApplyKey(event.key, engine); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: ApplyFinger(event.tfinger, engine, sizes); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: ApplyMouse(event, engine, sizes); break;
    default: break;
  }
}

void SdlEventMapper::ApplyWindowEvent(const SDL_WindowEvent& event, Engine& engine, const Sizes& sizes) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      LiftEverything(engine);
      engine.SetFocused(false);
      break;
    // A minimised desktop window is the phone's background.
    case SDL_WINDOWEVENT_MINIMIZED: engine.SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED: engine.SetPaused(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The event's own numbers are in window points, while the screen is measured in drawable
      // pixels.
      engine.input().screen().SetSize(sizes.drawableWidth, sizes.drawableHeight);
      break;
    case SDL_WINDOWEVENT_CLOSE: engine.RequestQuit(); break;
    default: break;
  }
}

void SdlEventMapper::ApplyKey(const SDL_KeyboardEvent& event, Engine& engine) {
  // SDL repeats key-down while a key is held; only the first is a press.
  if (event.repeat) return;
  const std::string name = KeyName(event.keysym.sym);
  if (event.type == SDL_KEYDOWN) {
    keysDown_.insert(name);
    engine.input().KeyDown(name);
  } else {
    keysDown_.erase(name);
    engine.input().KeyUp(name);
  }
}

void SdlEventMapper::ApplyFinger(const SDL_TouchFingerEvent& event, Engine& engine, const Sizes& sizes) {
  const Vector2 at = FromFraction(event.x, event.y, sizes);
  const int id = TouchIdOf(event.fingerId);
  if (event.type == SDL_FINGERDOWN) {
    Press(engine, id, at);
  } else if (event.type == SDL_FINGERMOTION) {
    engine.input().TouchMove(id, at);
  } else {
    Lift(engine, id, at);
    fingers_.erase(event.fingerId);
  }
}

// Plays the left button as the touch kMouseTouchId. Motion counts only while the button is down,
// since a hovering mouse touches nothing.
void SdlEventMapper::ApplyMouse(const SDL_Event& event, Engine& engine, const Sizes& sizes) {
  if (event.type == SDL_MOUSEMOTION) {
    // SDL also reports fingers as a mouse; they were taken as touches already.
    if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
    engine.input().TouchMove(kMouseTouchId,
                             FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), sizes));
    return;
  }
  const SDL_MouseButtonEvent& button = event.button;
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  const Vector2 at = FromWindow(static_cast<float>(button.x), static_cast<float>(button.y), sizes);
  // mouseDown_ pairs presses with releases: a button-up that arrives after LiftEverything has
  // already released the mouse is ignored.
  if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
    mouseDown_ = true;
    Press(engine, kMouseTouchId, at);
  } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
    mouseDown_ = false;
    Lift(engine, kMouseTouchId, at);
  }
}

// Keys are released at once, but touches go through Lift, so one pressed in this same poll still
// waits for the next. They carry no position, as no event gave one.
void SdlEventMapper::LiftEverything(Engine& engine) {
  for (const std::string& key : keysDown_) engine.input().KeyUp(key);
  keysDown_.clear();
  for (const auto& [finger, id] : fingers_) Lift(engine, id, std::nullopt);
  fingers_.clear();
  if (mouseDown_) Lift(engine, kMouseTouchId, std::nullopt);
  mouseDown_ = false;
}

// A known finger keeps its id; a new one gets the lowest free id from 1 up, so with 1 and 3 held
// it gets 2.
int SdlEventMapper::TouchIdOf(SDL_FingerID finger) {
  if (const auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  int id = kMouseTouchId + 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
  fingers_[finger] = id;
  return id;
}

}  // namespace engine
