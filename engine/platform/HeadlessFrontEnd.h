#pragma once

#include "engine/platform/FrontEnd.h"

namespace engine {

// No window: input comes only from scripts and nothing is shown.
class HeadlessFrontEnd : public FrontEnd {
 public:
  void PollEvents(Engine& /*engine*/) override {}
  void Present() override {}
};

}  // namespace engine
