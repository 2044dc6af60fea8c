/*
 * Sets the line's two ends each frame while line, player and destination all exist, and scrolls
 * the texture either way.
 */
#include "Scripts/UI/InGame/TutorialLine.h"

void TutorialLine::Update() {
  engine::LineRenderer* line = lineRenderer.Get();
  const engine::Transform* from = player.Get();
  const engine::Transform* to = destination.Get();
  if (line && from && to) {
    line->SetPositionCount(2);
    line->SetPosition(0, from->position());
    line->SetPosition(1, to->position());
  }
  Scroll();
}
