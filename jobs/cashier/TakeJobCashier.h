#pragma once

#include "core/ui/BaseUI.h"

// The button offered on the cashier's stand point: it starts the shift.
class TakeJobCashier : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(TakeJobCashier, "TakeJobCashier")

 public:
  void Open() { Show(); }
  void Close() { Hide(); }
  void OnClick();
};
