#pragma once

#include "core/Runtime/EventManager/GameEvent.h"

// The advert unlock of a house completed.
class OpenHouseVideoEvent : public ZorvGame::Core::Runtime::EventManager::GameEvent {
};
