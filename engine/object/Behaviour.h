#pragma once

#include <cstdint>
#include <string_view>

#include "engine/object/Component.h"

namespace engine {

class Collider;
class Collision;
class Collider2D;
class Routine;
struct RoutineHandle;

// A component with an enabled flag and the engine's hooks. Awake runs once
// when its object first becomes active in the hierarchy, then OnEnable; Start
// runs before its first Update; OnEnable / OnDisable follow every real change
// of active-and-enabled.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }

  // Runs the routine at once up to its first wait. Refused (with a warning)
  // while the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // A message sent by name to the object (or broadcast down its hierarchy).
  virtual void OnMessage(std::string_view /*name*/) {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collision& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

  bool HasAwoken() const { return awoken_; }
  bool HasStarted() const { return started_; }

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other);

 private:
  friend class World;
  friend class HookList;
  friend class RoutineScheduler;

  static constexpr int kHookLists = 3;

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;         // OnEnable ran and OnDisable has not
  bool awaitingBatch_ = false;  // created while a scene or copy is being built
  bool pendingStart_ = false;
  bool torn_ = false;  // OnDisable / OnDestroy of its destruction ran
  int hookSlots_[kHookLists] = {-1, -1, -1};
  int routines_ = 0;  // routines it owns that are still running
};

}  // namespace engine
