#pragma once

namespace ZorvGame::Core::Runtime::EventManager {

// The empty base of every event the bus carries.
class GameEvent {
 public:
  virtual ~GameEvent() = default;
};

}  // namespace ZorvGame::Core::Runtime::EventManager
