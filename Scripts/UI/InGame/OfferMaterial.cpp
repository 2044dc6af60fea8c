/*
 * Adds offset times speed times frame time to a running total and writes its x and y to the line's
 * material.
 */
#include "Scripts/UI/InGame/OfferMaterial.h"

#include "engine/loop/Time.h"

void OfferMaterial::Scroll() {
  offsetCur_ += offset * (speed * engine::Time::deltaTime());
  engine::LineRenderer* line = lineRenderer.Get();
  engine::Material* material = line ? line->material() : nullptr;
  if (material) material->SetMainTextureOffset({offsetCur_.x, offsetCur_.y});
}
