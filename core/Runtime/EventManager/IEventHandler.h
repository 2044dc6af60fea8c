#pragma once

namespace ZorvGame::Core::Runtime::EventManager {

// A class that groups its bus registrations in one place.
class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
  virtual void SubscribeEvents() = 0;
  virtual void UnsubscribeEvents() = 0;
};

}  // namespace ZorvGame::Core::Runtime::EventManager
