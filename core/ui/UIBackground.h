#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenAnimation.h"

namespace ZorvGame::UI {

// The dim full-screen image placed just below a visible panel. Its default
// colour is the image's colour when the first of its line woke; copies keep it.
class UIBackground : public engine::Behaviour {
  ENGINE_BEHAVIOUR(UIBackground, "ZorvGame.UI.UIBackground")

 public:
  engine::Handle<engine::ScreenAnimation> uiElement;
  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::Image> bgImg;

  UIBackground() = default;
  UIBackground(const UIBackground& other);

  void Awake() override;

  void SetInfo(int canvasSortingOrder);
  void SetInfo(int canvasSortingOrder, engine::Color backgroundColor);

  engine::Color DefaultColor() const { return defaultColor; }

 private:
  engine::Color defaultColor = engine::Color::White();
  bool hasDefaultColor = false;
};

}  // namespace ZorvGame::UI
