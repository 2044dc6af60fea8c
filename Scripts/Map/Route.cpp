/*
 * Sorts a route's direct children into waypoints and pause points, clearing both lists first so
 * that a repeated call does not add duplicates; a defence point already set is kept.
 */
#include "Scripts/Map/Route.h"

#include "engine/object/GameObject.h"

void Route::CollectPoints() {
  waypoints.clear();
  pausePoints.clear();
  if (!defensePoint) defensePoint = gameObject()->GetComponentInChildren<::DefensePoint>(true);
  const engine::GameObject* defenceObject = defensePoint ? defensePoint->gameObject() : nullptr;
  for (engine::Transform* child : transform()->children()) {
    if (!child || child->gameObject() == defenceObject) continue;
    if (auto* pause = child->gameObject()->GetComponent<::PausePoint>()) pausePoints.emplace_back(pause);
    else waypoints.emplace_back(child);
  }
}
