#pragma once

#include "engine/object/Behaviour.h"

// A spectator of the dance job.
class BotDancer : public engine::Behaviour {
  ENGINE_BEHAVIOUR(BotDancer, "BotDancer")
};
