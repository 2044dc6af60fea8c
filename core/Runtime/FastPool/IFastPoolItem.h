#pragma once

namespace ZorvGame::Core::Runtime::Pool {

// A component of a pooled object that is told when the object is taken from
// its pool and when it goes back.
class IFastPoolItem {
 public:
  virtual ~IFastPoolItem() = default;
  virtual void OnFastInstantiate() = 0;
  virtual void OnFastDestroy() = 0;
};

}  // namespace ZorvGame::Core::Runtime::Pool
