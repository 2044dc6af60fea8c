/*
 * Picks a random point in a flat rectangle: centre x 10 and size x 4 give x from 8 to 12, at the
 * centre's height.
 */
#include "jobs/cashier/BotBox.h"

#include "engine/random/Random.h"

engine::Vector3 BotBox::RandomPointIn(const Area& area) {
  const float halfX = area.size.x * 0.5f;
  const float halfZ = area.size.z * 0.5f;
  return {engine::Random::Range(area.centre.x - halfX, area.centre.x + halfX), area.centre.y,
          engine::Random::Range(area.centre.z - halfZ, area.centre.z + halfZ)};
}
