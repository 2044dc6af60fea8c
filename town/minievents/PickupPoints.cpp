/*
 * Chooses a random spawn point among those not taken. Both public methods pass Draw a test for a
 * taken point; Draw skips empty handles, collects the rest and returns null when none is left.
 */
#include "town/minievents/PickupPoints.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/random/Random.h"

template <typename Taken>
engine::Transform* PickupPoints::Draw(Taken taken) const {
  std::vector<engine::Transform*> free;
  for (const auto& handle : pos)
    if (engine::Transform* point = handle.Get(); point && !taken(*point)) free.push_back(point);
  if (free.empty()) {
    if (warnWhenFull) engine::Log::Warning("Không còn vị trí trống để spawn!");
    return nullptr;
  }
  return free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

const engine::Transform* PickupPoints::SetRandomStartPoint(const std::vector<engine::Vector3>& occupied) const {
  return Draw([&occupied](const engine::Transform& point) {
    // Matches by position, so one pick-up blocks all points that share its place.
    return std::find(occupied.begin(), occupied.end(), point.position()) != occupied.end();
  });
}

engine::Transform* PickupPoints::GetRandomAvailablePoint(const std::vector<const engine::Transform*>& occupied) const {
  return Draw([&occupied](const engine::Transform& point) {
    // Matches by identity, so where the chest itself is does not matter.
    return std::find(occupied.begin(), occupied.end(), &point) != occupied.end();
  });
}
