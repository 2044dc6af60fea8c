#pragma once

#include "app/town/ScriptCommands.h"

// Script commands for the test suite only, never a player's control: each is
// refused (the script does not load) unless TOWN_TEST_HOOKS=1 is set.
class ScriptTestHooks {
 public:
  static constexpr const char* kSwitch = "TOWN_TEST_HOOKS";

  static void AddTo(ScriptCommands& commands);
  static bool Enabled();
};
