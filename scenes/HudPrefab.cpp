#include "scenes/HudPrefab.h"

#include "Scripts/GameManger/UIManager.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "scenes/CameraRigPrefab.h"
#include "scenes/ClockPanelPrefab.h"
#include "scenes/JobBoardPrefab.h"
#include "scenes/UiWidgets.h"

namespace {
constexpr engine::Color kStickColour{1.0f, 1.0f, 1.0f, 0.25f};
constexpr engine::Color kKnobColour{1.0f, 1.0f, 1.0f, 0.6f};
constexpr engine::Color kCarButtonColour{0.95f, 0.75f, 0.2f, 1.0f};
}  // namespace

UIManager* HudPrefab::Add(engine::World& world) {
  engine::GameObject* canvas = UiWidgets::Canvas(world, kCanvasName, 0);
  canvas->GetComponent<engine::Canvas>()->referenceHeight = kReferenceHeight;
  auto* hub = world.CreateObject("UIManager")->AddComponent<UIManager>();
  hub->isUseBackground = false;  // no popup screen lends backgrounds yet
  hub->TouchField = CameraRigPrefab::AddTouchField(world, *canvas->transform());
  AddInGamePanel(world, *hub, *canvas);
  AddJoyStick(world, *hub, *canvas);
  ClockPanelPrefab::Add(world, *hub, *canvas);
  JobBoardPrefab::Add(world, *hub, *canvas);
  return hub;
}

// Drawn over the HUD panel, so the stick takes the fingers that land on it.
void HudPrefab::AddJoyStick(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  engine::Image* area = UiWidgets::Image(world, "JoyStick", *canvas.transform(),
                                         {{0.0f, 0.0f}, {80.0f, 80.0f}, {320.0f, 320.0f}}, kStickColour);
  auto* stick = area->gameObject()->AddComponent<engine::Joystick>();
  engine::Image* knob =
      UiWidgets::Image(world, "Knob", *area->transform(), {{0.5f, 0.5f}, {}, {120.0f, 120.0f}}, kKnobColour);
  knob->raycastTarget = false;
  stick->handle = knob->gameObject()->GetComponent<engine::RectTransform>();
  hub.JoyStick = stick;
}

void HudPrefab::AddInGamePanel(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  engine::GameObject* object = UiWidgets::Stretched(world, "InGamePanel", *canvas.transform());
  object->AddComponent<ZorvGame::UI::UIPanel>()->useBackground = false;
  auto* panel = object->AddComponent<InGamePanel>();
  engine::Button* carButton =
      UiWidgets::Button(world, "CarBtn", *object->transform(), {{1.0f, 0.0f}, {-80.0f, 420.0f}, {200.0f, 120.0f}},
                        kCarButtonColour, "Car");
  carButton->gameObject()->SetActive(false);
  panel->CarBtn = carButton->gameObject();
  hub.InGamePanel = panel;
}
