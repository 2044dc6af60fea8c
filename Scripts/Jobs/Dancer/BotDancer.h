#pragma once

#include "core/Runtime/TickableManager/TickableBehaviour.h"

// A spectator of the dance job.
class BotDancer : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour {
  ENGINE_BEHAVIOUR(BotDancer, "BotDancer")
};
