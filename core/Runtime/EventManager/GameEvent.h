#pragma once

namespace ZorvGame::Core::Runtime::EventManager {

// The empty base of every event the bus carries. The bus dispatches by exact
// class, so events are leaves: declare them final, which also spares each
// raise the run-time class check.
class GameEvent {
 public:
  virtual ~GameEvent() = default;
};

}  // namespace ZorvGame::Core::Runtime::EventManager
