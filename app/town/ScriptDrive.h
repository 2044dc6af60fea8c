#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/town/ScriptCommands.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace engine {
class Engine;
}

class Car;

// The scripted player's drive to a named object, the car twin of the walk:
// each frame the fingers on the car's buttons steer the car the avatar sits
// in toward the next corner of a path planned with a car's room to the sides
// (a straight line where there is none), ease off in sharp turns and near the
// end, and let go on arrival, or when the target, found at the start, is
// taken away as the car reaches it (a job's marker).
class ScriptDrive {
 public:
  // Arrived: the car's pivot this near the target's navigable point, across the ground.
  static constexpr float kArrivalRadius = 2.0f;
  // Degrees off the heading the car holds before it steers.
  static constexpr float kSteerDeadZone = 6.0f;
  // Metres the planned path keeps from anything in the way: half a car's
  // width and room for its tail to swing in a turn. A walker's path passes
  // a wall's end closer than a car's side.
  static constexpr float kCarClearance = 1.2f;
  // A target taken away this near the car, across the ground, was reached.
  static constexpr float kTakenAwayReach = 6.0f;

  // Which buttons a thumb holds, for a car heading that way at that speed.
  struct Fingers {
    bool throttle = false;
    bool brake = false;  // the reverse button, which brakes a car rolling forward
    bool left = false;
    bool right = false;
  };
  // offset: degrees from the car's forward to the heading, right positive;
  // speed: metres per second forward; distance: metres to go.
  static Fingers FingersFor(float offset, float speed, float distance);

  explicit ScriptDrive(std::string target) : target_(std::move(target)) {}

  ScriptStep Step(engine::Engine& engine, ScriptPointers& pointers, std::string& problem);
  // Lifts every finger off the car's buttons; returns step.
  ScriptStep LetGo(engine::Engine& engine, ScriptPointers& pointers, ScriptStep step);

 private:
  ScriptStep Plan(engine::Engine& engine, const Car& car, engine::Vector3& heading, float& distance,
                  std::string& problem);
  bool Hold(engine::Engine& engine, ScriptPointers& pointers, const char* button, bool held, std::string& problem);
  static Car* DrivenCar(engine::Engine& engine);
  // The roads as a car sees them, made on the drive's first plan; the walkers' mesh when none comes out.
  const engine::NavMeshData* Roads();

  std::string target_;
  std::vector<engine::Vector3> corners_;
  engine::Handle<engine::GameObject> targetObject_;
  engine::Vector3 lastSeen_;                          // where the target stood on the last frame it was there
  std::shared_ptr<const engine::NavMeshData> roads_;  // shared: a parsed line is copied
  bool roadsMade_ = false;
  std::set<std::string> held_;
  bool seen_ = false;  // the target was there when the drive began
};
