#pragma once

#include "core/ui/UIPanel.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"

namespace ZorvGame::UI {

// Base of every screen: shows and hides the screen's panel. The scene binds
// the animation hooks below to the panel's animation events as it needs.
class BaseUI : public engine::Behaviour {
 public:
  engine::Handle<UIPanel> uiPanel;

  UIPanel* UiElement() const { return uiPanel.Get(); }

  // Fills in the object's own panel when the scene gave none.
  void Awake() override;

  void Show();
  void Hide();
  void CloseUIElement() { Hide(); }
  bool IsVisible() const;

  virtual void OnInAnimationStart() {}
  virtual void OnInAnimationFinish() {}
  virtual void OnOutAnimationStart() {}
  virtual void OnOutAnimationFinish() {}

 protected:
  BaseUI() = default;
  BaseUI(const BaseUI& other) : engine::Behaviour(other), uiPanel(other.uiPanel) {}

 private:
  UIPanel* Panel() const;
};

}  // namespace ZorvGame::UI
