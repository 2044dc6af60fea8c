#pragma once

#include "core/Runtime/Utils/LocalClock.h"

// A local clock that reads what the test set.
class FixedLocalClock : public ZorvGame::Core::Runtime::Utils::LocalClock {
 public:
  explicit FixedLocalClock(ZorvGame::Core::Runtime::Utils::DateTime now) : now_(now) {}
  ZorvGame::Core::Runtime::Utils::DateTime Now() const override { return now_; }
  void Set(ZorvGame::Core::Runtime::Utils::DateTime now) { now_ = now; }

 private:
  ZorvGame::Core::Runtime::Utils::DateTime now_;
};
