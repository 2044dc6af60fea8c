/*
 * Carries current and maximum ammunition together, so a listener gets both from one message.
 */
#pragma once

#include "core/Runtime/EventManager/GameEvent.h"

// The ammunition of the held gun changed.
class GunStateChanged final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  // Both are ints, so swapped arguments still compile.
  GunStateChanged(int currentAmmo, int maxAmmo) : CurrentAmmo(currentAmmo), MaxAmmo(maxAmmo) {}

  int CurrentAmmo = 0;
  int MaxAmmo = 0;

  void WriteFields(engine::Trace::Fields& fields) const override {
    fields["CurrentAmmo"] = CurrentAmmo;
    fields["MaxAmmo"] = MaxAmmo;
  }
};
