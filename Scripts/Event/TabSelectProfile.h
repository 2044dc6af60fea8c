/*
 * Carries the chosen profile tab, which the constructor requires, so the event cannot be made
 * without naming a tab.
 */
#pragma once

#include "Scripts/Data/Enums/TabProfile.h"
#include "core/Runtime/EventManager/GameEvent.h"

// A profile screen tab was selected.
class TabSelectProfile final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  explicit TabSelectProfile(::TabProfile tab) : tab(tab) {}

  ::TabProfile tab{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["tab"] = EnumName(tab); }
};
