#pragma once

#include "core/Runtime/EventManager/GameEvent.h"

// A dance mission ended or was cancelled.
class DanceJobEndedEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {};
