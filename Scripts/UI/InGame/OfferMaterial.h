#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/render/LineRenderer.h"

// A line whose texture scrolls along it, drawing the eye to an offer.
class OfferMaterial : public engine::Behaviour {
  ENGINE_BEHAVIOUR(OfferMaterial, "OfferMaterial")

 public:
  engine::Handle<engine::LineRenderer> lineRenderer;
  // Texture lengths a second at speed 1.
  engine::Vector3 offset{0.0f, -1.0f, 0.0f};
  float speed = 1.0f;

  void Update() override { Scroll(); }

  engine::Vector3 offsetCur() const { return offsetCur_; }

 protected:
  void Scroll();

 private:
  engine::Vector3 offsetCur_;
};
