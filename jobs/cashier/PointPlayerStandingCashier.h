#pragma once

#include "engine/object/Behaviour.h"

// The trigger of the cashier's stand point: while the cashier job is chosen,
// the player standing in it is offered the take-job button.
class PointPlayerStandingCashier : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PointPlayerStandingCashier, "PointPlayerStandingCashier")

 public:
  void OnTriggerEnter(engine::Collider& other) override { Offer(other, true); }
  void OnTriggerExit(engine::Collider& other) override { Offer(other, false); }

 private:
  static void Offer(const engine::Collider& other, bool shown);
};
