#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAxis.h"
#include "town/minievents/TimedSpawner.h"

class CleanableManager;

// What litter, snow piles and puddles share: a hint arrow that bobs while the
// avatar stands by, and a tap on the pick-up itself, only then, that shrinks it
// away, hands it back to its pool and lets its manager pay. The manager sets
// each one up as it leaves the pool.
class Cleanable : public engine::Behaviour {
 public:
  static constexpr float kBobTime = 0.5f;     // seconds, one way
  static constexpr float kShrinkTime = 0.5f;  // seconds
  static constexpr float kTapReach = 100.0f;  // metres

  engine::Handle<engine::GameObject> arrow;  // set on the template
  // The bob's height, in the pick-up's own units; 0 keeps the arrow still.
  float offset = 0.0f;

  bool isPlayerNearby() const { return isPlayerNearby_; }
  bool isCollected() const { return isCollected_; }

  // Every take from the pool starts like a new pick-up: no arrow, no bob, not near, not collected.
  void SetUp(CleanableManager& manager);
  void StartArrowTween();
  void StopArrowTween();

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  Cleanable() = default;

  // The arrow's local axis that points up in the world.
  virtual engine::TweenAxis ArrowAxis() const { return engine::TweenAxis::Y; }

 private:
  bool TappedThisFrame() const;
  void Collect();
  void OnShrunk();
  void ShowArrow(bool shown);

  engine::Handle<TimedSpawner> manager_;  // the CleanableManager that placed it
  engine::TweenPtr bob_;
  bool isPlayerNearby_ = false;
  bool isCollected_ = false;
};
