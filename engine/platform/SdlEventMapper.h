#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Engine;

// Turns SDL's events into the engine's: the mouse and fingers into touches in
// drawable pixels from the lower-left corner, keys into the engine's key names,
// focus and going to the background into the application's focus and pause,
// closing the window into a normal quit and a resize into the screen's size.
class SdlEventMapper {
 public:
  // The mouse is the first touch, as on a phone; fingers count up from 1.
  static constexpr int kMouseTouchId = 0;

  // The window in screen points and its drawable in pixels (larger on a
  // high-density display).
  struct Sizes {
    int windowWidth = 1;
    int windowHeight = 1;
    int drawableWidth = 1;
    int drawableHeight = 1;
  };

  // Call before the events of one poll: lifts that came in the same poll as
  // their press go now, a frame later, so the frame between sees the press and
  // a quick click still counts.
  void StartPoll(Engine& engine);
  void Apply(const SDL_Event& event, Engine& engine, const Sizes& sizes);

  // The engine's name of a key: SDL's name in lower case ("w", "space", "left
  // shift").
  static std::string KeyName(SDL_Keycode key);

 private:
  void ApplyWindowEvent(const SDL_WindowEvent& event, Engine& engine, const Sizes& sizes);
  void ApplyKey(const SDL_KeyboardEvent& event, Engine& engine);
  void ApplyFinger(const SDL_TouchFingerEvent& event, Engine& engine, const Sizes& sizes);
  void ApplyMouse(const SDL_Event& event, Engine& engine, const Sizes& sizes);
  // Keys and touches held when the window loses focus would never hear their
  // release.
  void LiftEverything(Engine& engine);
  int TouchIdOf(SDL_FingerID finger);
  void Press(Engine& engine, int id, Vector2 at);
  void Lift(Engine& engine, int id, std::optional<Vector2> at);

  struct Lifted {
    int id;
    std::optional<Vector2> at;
  };

  std::map<SDL_FingerID, int> fingers_;
  std::set<std::string> keysDown_;
  bool mouseDown_ = false;
  std::set<int> pressedThisPoll_;
  std::vector<Lifted> deferredLifts_;
};

}  // namespace engine
