#pragma once

#include "engine/object/Behaviour.h"

// The trigger on a dance stage: the player standing in it is offered the
// HUD's take-job button.
class PosJobDance : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PosJobDance, "PosJobDance")

 public:
  void OnTriggerEnter(engine::Collider& other) override { OfferJob(other, true); }
  void OnTriggerExit(engine::Collider& other) override { OfferJob(other, false); }

 private:
  static void OfferJob(const engine::Collider& other, bool shown);
};
