#pragma once

// screens/network: the no-internet screen. The screen hub shows or hides it
// every frame from the device's network state; a tap closes it until the hub
// shows it again. It leaves the HUD as it is and saves nothing.

#include "core/ui/BaseUI.h"

// Says the phone has no network. Counts as active from the start of its
// in-animation to the end of its out-animation, so a screen fading out is not
// shown again before it has gone.
class NetworkErrorPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(NetworkErrorPanel, "NetworkErrorPanel")

 public:
  bool IsActive() const { return isActive_; }

  void SetShow();
  void SetHide();
  void OnTap() { Hide(); }

  void OnInAnimationStart() override { isActive_ = true; }
  void OnOutAnimationFinish() override { isActive_ = false; }

 private:
  bool isActive_ = false;
};
