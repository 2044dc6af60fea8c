#pragma once

#include <cstdint>

namespace ZorvGame::Core::Runtime::FSM {

// Which hook of its actions a state tells.
enum class StateActionType : std::uint8_t {
  OnEnter = 1,
  OnExit = 2,
  OnUpdate = 3,
  OnFixUpdate = 4,
  OnDestroy = 5,
};

}  // namespace ZorvGame::Core::Runtime::FSM
