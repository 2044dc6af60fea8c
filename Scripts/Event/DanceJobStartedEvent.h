#pragma once

#include "core/Runtime/EventManager/GameEvent.h"

// A dance show started.
class DanceJobStartedEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {};
