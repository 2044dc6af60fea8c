#pragma once

#include "core/Runtime/EventManager/GameEvent.h"

// Gold changed: build pads re-check what the player can afford.
class CoinCheckBuildHouseEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {};
