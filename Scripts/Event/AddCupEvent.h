#pragma once

#include "core/Runtime/EventManager/GameEvent.h"

// Cups were added, right after CupChangeEvent.
class AddCupEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {};
