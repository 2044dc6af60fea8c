#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// Keys, touches and the mouse. A front end or a script injects events; they
// take effect at the start of the next frame, so a frame sees one steady state.
class Input {
 public:
  static Input& Current();

  // Frame state, as game code reads it.
  static bool GetKey(const std::string& name);
  static bool GetKeyDown(const std::string& name);
  static bool GetKeyUp(const std::string& name);
  static int touchCount();
  static Touch GetTouch(int index);
  // The frame's touch of that finger (down, or lifted in this frame), or none.
  static std::optional<Touch> GetTouchById(int fingerId);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();

  // Injection.
  void KeyDown(const std::string& name);
  void KeyUp(const std::string& name);
  void TouchDown(int id, Vector2 position);
  void TouchMove(int id, Vector2 position);
  void TouchUp(int id);

  // The start of a frame: what was injected becomes the frame's state.
  void ApplyFrame();

  const std::vector<Touch>& Touches() const { return touches_; }
  Screen& screen() { return screen_; }

 private:
  struct Event {
    enum class Kind { KeyDown, KeyUp, TouchDown, TouchMove, TouchUp } kind;
    std::string key;
    int id = 0;
    Vector2 position;
  };

  Touch* FindTouch(int id);

  std::vector<Event> queued_;
  std::set<std::string> held_;
  std::set<std::string> pressed_;
  std::set<std::string> released_;
  std::vector<Touch> touches_;
  Screen screen_;
};

}  // namespace engine
