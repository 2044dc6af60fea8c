#pragma once

#include "core/ui/IUiManager.h"
#include "core/ui/UIBackground.h"
#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/ui/ScreenAnimation.h"

namespace ZorvGame::UI {

// A screen's panel. While visible it holds a dim background borrowed from the
// screen manager above it, placed one sorting order below its own canvas. It
// gives the background back when it is hidden, disabled or destroyed.
class UIPanel : public engine::ScreenAnimation {
  ENGINE_BEHAVIOUR(UIPanel, "ZorvGame.UI.UIPanel")

 public:
  bool useBackground = true;
  bool newColorBackground = false;
  engine::Color backgroundColor = engine::Color::Black();
  bool startHidden = false;
  bool animateAtStart = false;

  UIPanel() = default;
  UIPanel(const UIPanel& other);

  void SetupElement() override;
  void Show(bool instantAction) override;
  void Hide(bool instantAction, bool shouldDisable) override;

  UIBackground* Background() const { return bg.Get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void TakeBackground(bool instantAction);
  void GiveBackBackground(bool instantAction);
  int SortingOrder() const;
  engine::Routine ShowAfterDelay();
  // A `screen` trace line when visibility changed.
  void TraceChange(bool wasVisible) const;

  engine::Handle<UIBackground> bg;
  engine::Handle<IUiManager> uiManager;
  bool gaveBackOnDisable = false;
};

}  // namespace ZorvGame::UI
