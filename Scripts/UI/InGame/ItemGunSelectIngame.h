#pragma once

#include "engine/object/Behaviour.h"

// Marks an in-game item slot as the gun's; it has no behaviour of its own.
class ItemGunSelectIngame : public engine::Behaviour {
  ENGINE_BEHAVIOUR(ItemGunSelectIngame, "ItemGunSelectIngame")
};
