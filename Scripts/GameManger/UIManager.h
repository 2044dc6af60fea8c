#pragma once

#include "Scripts/CamController/TouchField.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "core/ui/UIManagerSingleton.h"
#include "engine/object/Handle.h"
#include "engine/ui/Joystick.h"
#include "town/clock/TimerPanel.h"

// The town's screen hub: the one object that holds the HUD and every screen
// over the town, and answers whether a popup is open. Not kept across scenes.
class UIManager : public ZorvGame::UI::UIManagerSingleton<UIManager> {
  ENGINE_BEHAVIOUR(UIManager, "UIManager")

 public:
  engine::Handle<engine::Joystick> JoyStick;
  engine::Handle<::InGamePanel> InGamePanel;
  engine::Handle<::TouchField> TouchField;
  engine::Handle<::TimerPanel> TimerPanel;

  // No popup screen exists in the town yet, so none is ever open.
  bool IsAnyPopupOpen() const { return false; }
};
