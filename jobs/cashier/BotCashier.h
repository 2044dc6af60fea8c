#pragma once

#include "engine/object/Behaviour.h"

// A shopper of the cashier job.
class BotCashier : public engine::Behaviour {
  ENGINE_BEHAVIOUR(BotCashier, "BotCashier")
};
