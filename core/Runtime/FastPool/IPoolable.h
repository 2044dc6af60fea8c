#pragma once

namespace ZorvGame::Core::Runtime::Pool {

// A plain object a memory pool can hand out again.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  // Back to the state of a fresh object.
  virtual void Reset() = 0;
};

}  // namespace ZorvGame::Core::Runtime::Pool
