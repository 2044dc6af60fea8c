#pragma once

#include "core/Runtime/TickableManager/TickableBehaviour.h"

// A fired projectile; it leaves the game by being destroyed, never pooled back.
class ProjectTile : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour {
  ENGINE_BEHAVIOUR(ProjectTile, "ProjectTile")
};
