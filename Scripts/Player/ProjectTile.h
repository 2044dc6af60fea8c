#pragma once

#include "engine/object/Behaviour.h"

// A fired projectile; it leaves the game by being destroyed, never pooled back.
class ProjectTile : public engine::Behaviour {
  ENGINE_BEHAVIOUR(ProjectTile, "ProjectTile")
};
