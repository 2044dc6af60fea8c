/*
 * Adds each frame's duration to the statistics' time; frames without a profile or statistics are
 * not counted.
 */
#include "screens/profile/PlayTimeCounter.h"

#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Data/ProfileMe.h"
#include "Scripts/GameManger/GameManager.h"
#include "engine/loop/Time.h"

void PlayTimeCounter::Update() {
  GameManager* game = GameManager::Instance();
  if (game && game->PlayerProfile && game->PlayerProfile->ProfileMe)
    game->PlayerProfile->ProfileMe->time += engine::Time::deltaTime();
}
