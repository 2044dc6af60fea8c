#pragma once

#include "core/Runtime/EventManager/GameEvent.h"

// The advert unlock of a house completed.
class OpenHouseVideoEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {};
