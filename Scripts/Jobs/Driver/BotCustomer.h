#pragma once

#include "engine/object/Behaviour.h"

// A customer of the taxi job.
class BotCustomer : public engine::Behaviour {
  ENGINE_BEHAVIOUR(BotCustomer, "BotCustomer")
};
