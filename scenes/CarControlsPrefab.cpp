/*
 * Builds the driving overlay as one group of five hold buttons and stores them in a UICarMove,
 * which the in-game panel then keeps. Add makes the stretched group first, because the buttons are
 * placed against its corners. It links the panel last, once the buttons are in place. Call it once
 * per panel: a second call would build another overlay, replace the stored one and add the car
 * button's listener again.
 */
#include "scenes/CarControlsPrefab.h"

#include "Scripts/Car/UICarMove.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiWidgets.h"

namespace {
constexpr engine::Color kPedalColour{0.3f, 0.8f, 0.4f, 0.85f};
constexpr engine::Color kBrakeColour{0.9f, 0.35f, 0.3f, 0.85f};
constexpr engine::Color kSteerColour{1.0f, 1.0f, 1.0f, 0.45f};
constexpr engine::Color kHandbrakeColour{0.95f, 0.65f, 0.2f, 0.85f};
constexpr int kCaptionFont = 34;

engine::HoldButton* Held(engine::World& world, const char* name, engine::Transform& parent,
                         const UiWidgets::Place& place, engine::Color colour, const char* caption) {
  engine::Image* image = UiWidgets::Image(world, name, parent, place, colour);
  engine::Text* label =
      UiWidgets::Label(world, "Label", *image->transform(), {{0.5f, 0.5f}, {}, place.size}, caption, kCaptionFont);
  label->color = engine::Color::Black();
  // The label is as large as its button and lies over it, so it must not catch the finger meant
  // for the button below.
  label->raycastTarget = false;
  return image->gameObject()->AddComponent<engine::HoldButton>();
}
}  // namespace

UICarMove* CarControlsPrefab::Add(engine::World& world, InGamePanel& panel, engine::GameObject& canvas) {
  engine::GameObject* group = UiWidgets::Stretched(world, kName, *canvas.transform());
  auto* overlay = group->AddComponent<UICarMove>();
  overlay->groundLayers = engine::LayerMask::GetMask({"Ground"});
  engine::Transform& inside = *group->transform();
  // Neighbouring buttons on either side are 240 apart and 200 wide, which leaves a gap of 40
  // between them.
  overlay->btn_TurnLeft =
      Held(world, "BtnTurnLeft", inside, {{0.0f, 0.0f}, {60.0f, 60.0f}, {200.0f, 200.0f}}, kSteerColour, "<");
  overlay->btn_TurnRight =
      Held(world, "BtnTurnRight", inside, {{0.0f, 0.0f}, {300.0f, 60.0f}, {200.0f, 200.0f}}, kSteerColour, ">");
  overlay->btn_Throttle =
      Held(world, "BtnThrottle", inside, {{1.0f, 0.0f}, {-60.0f, 60.0f}, {200.0f, 260.0f}}, kPedalColour, "Go");
  overlay->btn_Reverse =
      Held(world, "BtnReverse", inside, {{1.0f, 0.0f}, {-300.0f, 60.0f}, {200.0f, 200.0f}}, kBrakeColour, "Back");
  overlay->btn_Handbrake = Held(world, "BtnHandbrake", inside, {{1.0f, 0.0f}, {-540.0f, 60.0f}, {200.0f, 140.0f}},
                                kHandbrakeColour, "Brake");
  group->SetActive(false);
  panel.uiCarMove = overlay;
  // A panel with no car button, or one without a Button component, just gets no listener; the
  // overlay is still returned.
  if (engine::GameObject* button = panel.CarBtn.Get())
    if (auto* click = button->GetComponent<engine::Button>())
      click->onClick.AddListener(&panel, &InGamePanel::OnCarBtnClick);
  return overlay;
}
