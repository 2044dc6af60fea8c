#pragma once

#include "core/Runtime/EventManager/GameEvent.h"

// A dance show started.
class DanceJobStartedEvent : public ZorvGame::Core::Runtime::EventManager::GameEvent {
};
