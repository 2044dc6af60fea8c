#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/ui/Joystick.h"

namespace engine {
class Engine;
}

// The script's fingers: taps, presses and drags on widgets and the screen,
// and the hold on the movement stick. Each is a touch of its own, fed to the
// engine's input, so it takes the same road as a player's finger: a press is
// seen in one frame and its release in a later one.
class ScriptPointers {
 public:
  // Each fails, with a problem set, when its widget is missing or hidden.
  bool Tap(engine::Engine& engine, const std::string& name, std::string& problem);
  bool Press(engine::Engine& engine, const std::string& name, std::string& problem);
  bool Release(engine::Engine& engine, const std::string& name, std::string& problem);
  void Drag(engine::Engine& engine, engine::Vector2 from, engine::Vector2 to, double seconds, double now);
  // A tap where the main camera shows the named object; fails when it is off
  // screen or behind the camera.
  bool TapObject(engine::Engine& engine, const std::string& name, std::string& problem);
  // Holds the first shown joystick at direction until changed; (0, 0) lets go.
  bool HoldJoystick(engine::Engine& engine, engine::Vector2 direction, std::string& problem);

  // A finger of the caller's own, down at a screen point, moved and lifted as it says.
  int PutFinger(engine::Engine& engine, engine::Vector2 point);
  void MoveFinger(engine::Engine& engine, int finger, engine::Vector2 point);
  void LiftFinger(engine::Engine& engine, int finger);

  // Moves the drags on; the run calls it every frame before the frame runs.
  void Advance(engine::Engine& engine, double now);

 private:
  struct DragMove {
    int id;
    engine::Vector2 from;
    engine::Vector2 to;
    double start;
    double seconds;
    unsigned long long pressFrame;
  };

  int NextId() { return nextId_++; }
  void TapAt(engine::Engine& engine, engine::Vector2 point);
  static bool WidgetCentre(engine::Engine& engine, const std::string& name, engine::Vector2& centre, std::string& problem);
  const engine::Joystick* ShownJoystick(engine::Engine& engine);

  int nextId_ = 100;
  std::map<std::string, int> pressed_;
  std::vector<DragMove> drags_;
  int joystickId_ = -1;
  engine::Handle<engine::Joystick> joystick_;
};
