/*
 * Adds the straight distance between physics steps to the statistics.
 */
#include "screens/profile/PlayerDistanceTracker.h"

#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Data/ProfileMe.h"
#include "Scripts/GameManger/GameManager.h"

void PlayerDistanceTracker::Start() { lastPosition = transform()->position(); }

void PlayerDistanceTracker::FixedUpdate() {
  const engine::Vector3 position = transform()->position();
  const double moved = engine::Vector3::Distance(position, lastPosition);
  // lastPosition stays as it is here, so slow drift adds up: two steps of 0.00006 the same way
  // count as 0.00012.
  if (moved < kSettling) return;
  GameManager* game = GameManager::Instance();
  if (game && game->PlayerProfile && game->PlayerProfile->ProfileMe)
    game->PlayerProfile->ProfileMe->IncreaseDistance(moved);
  // Moves on even without a profile, so that distance is not counted later.
  lastPosition = position;
}
