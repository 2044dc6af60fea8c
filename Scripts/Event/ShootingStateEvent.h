/*
 * Carries both the start and the stop of shooting in one flag, which is false by default.
 */
#pragma once

#include "core/Runtime/EventManager/GameEvent.h"

// The player started or stopped shooting.
class ShootingStateEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  bool IsShooting = false;

  void WriteFields(engine::Trace::Fields& fields) const override { fields["IsShooting"] = IsShooting; }
};
