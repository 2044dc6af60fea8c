#pragma once

#include "core/Runtime/TickableManager/TickableBehaviour.h"

// A customer of the taxi job.
class BotCustomer : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour {
  ENGINE_BEHAVIOUR(BotCustomer, "BotCustomer")
};
