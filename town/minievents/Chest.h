#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "town/minievents/TimedSpawner.h"

class ChestManager;

// A treasure chest of the mini events; remembers the template it was taken from, so it goes back to that pool.
// Walking into it opens the reward screen, after a rewarded advert the first time it is taken from the pool.
class Chest : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Chest, "Chest")

 public:
  static constexpr const char* kOpenParameter = "IsOpen";
  static constexpr const char* kAdvertPlacement = "chest";

  engine::Handle<engine::Animator> animator;  // on the same object, set on the template
  engine::Handle<Chest> prefabReference;

  engine::Transform* assignedPoint() const { return assignedPoint_.Get(); }
  bool isOpen() const { return isOpen_; }
  ChestManager* manager() const;

  // Every take from the pool starts closed, at its point, needing its advert again.
  void SetUp(ChestManager& manager, engine::Transform& point);
  void OpenChest();
  void CloseChest();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void SetOpenLook(bool open);

  engine::Handle<engine::Transform> assignedPoint_;
  engine::Handle<TimedSpawner> manager_;  // the ChestManager that placed it
  bool isOpen_ = false;
};
