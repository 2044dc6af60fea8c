#pragma once

#include <vector>

#include "Scripts/AIBot/AllyOutFIt.h"
#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routines/Routine.h"

namespace engine {
class Collider;
}

// A shopper of the cashier job: wanders the shop and browses its shelves,
// queues at a counter slot when sent there, reacts to the checkout with a
// bubble and walks out to the pool when served.
class BotCashier : public engine::Behaviour {
  ENGINE_BEHAVIOUR(BotCashier, "BotCashier")

 public:
  static constexpr float kWalkSpeed = 1.5f;  // metres per second

  engine::Handle<engine::NavMeshAgent> navMesh;
  engine::Vector3 moveTarget;
  engine::Handle<engine::Animator> anim;
  bool isMovingToBox = false;
  bool isWaiting = false;      // not free to pick a new wander destination
  float stopDistance = 0.4f;   // metres of path left at which a destination is reached
  float waitTimeAtBox = 2.5f;  // seconds of browsing at a shelf
  std::vector<engine::Handle<engine::GameObject>> fxWaiting;
  std::vector<engine::Handle<engine::GameObject>> fxHappy;
  std::vector<engine::Handle<engine::GameObject>> fxAngry;
  engine::Handle<engine::GameObject> currentEffect;
  engine::Handle<AllyOutFIt> allyOutFIt;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Off to a fresh wander point.
  void SetInfor();
  // Walks to a counter slot and waits there facing the till.
  void GoToTarget(engine::Vector3 targetPoint);
  // Walks out and goes back to the pool on arrival.
  void ExitAndDespawn(engine::Vector3 exitPoint);
  void OnPaymentSuccess();
  void OnPaymentFail();
  void ShowRandomEffect(const std::vector<engine::Handle<engine::GameObject>>& effectList);
  void HideCurrentEffect();
  void ChangeStateMove(bool isMoving);
  void MoveTo(engine::Vector3 destination);

 private:
  // Stops whatever the customer was doing and walks without a destination yet.
  void Common();
  bool Arrived() const;
  engine::Routine ReachedTarget();
  engine::Routine ArriveAtSlot();
  engine::Routine LeaveShop();
  void FaceTill();
};

// Handles are copied with the component that holds them, so the classes they
// point to must be complete wherever this header is.
#include "Scripts/Data/ObjectPool.h"  // IWYU pragma: keep
