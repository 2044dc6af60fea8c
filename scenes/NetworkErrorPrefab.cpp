#include "scenes/NetworkErrorPrefab.h"

#include "Scripts/GameManger/UIManager.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiWidgets.h"
#include "screens/network/NetworkErrorPanel.h"

namespace {
constexpr engine::Color kShadeColour{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kWindowColour{0.13f, 0.17f, 0.26f, 0.97f};
constexpr engine::Color kWarningColour{0.95f, 0.35f, 0.3f, 1.0f};
constexpr engine::Vector2 kWindowSize{900.0f, 420.0f};

engine::Text* WhiteLabel(engine::World& world, const char* name, engine::Transform& parent,
                         const UiWidgets::Place& place, const char* text, int fontSize) {
  engine::Text* label = UiWidgets::Label(world, name, parent, place, text, fontSize);
  label->color = engine::Color::White();
  return label;
}
}  // namespace

// The whole screen is the button, so a tap anywhere closes it.
NetworkErrorPanel* NetworkErrorPrefab::Add(engine::World& world, UIManager& hub, float referenceHeight) {
  engine::GameObject* canvas = UiWidgets::Canvas(world, kCanvasName, kSortingOrder);
  canvas->GetComponent<engine::Canvas>()->referenceHeight = referenceHeight;
  engine::GameObject* object = UiWidgets::Stretched(world, kPanelName, *canvas->transform());
  object->AddComponent<engine::Image>()->color = kShadeColour;
  auto* screen = object->AddComponent<ZorvGame::UI::UIPanel>();
  screen->useBackground = false;
  screen->startHidden = true;
  auto* panel = object->AddComponent<NetworkErrorPanel>();
  screen->onInAnimationStart.AddListener(panel, &NetworkErrorPanel::OnInAnimationStart);
  screen->onOutAnimationFinish.AddListener(panel, &NetworkErrorPanel::OnOutAnimationFinish);
  object->AddComponent<engine::Button>()->onClick.AddListener(panel, &NetworkErrorPanel::OnTap);
  engine::Image* window = UiWidgets::Image(world, "NetworkErrorWindow", *object->transform(),
                                           {{0.5f, 0.5f}, {}, kWindowSize}, kWindowColour);
  window->raycastTarget = false;
  engine::Transform& inside = *window->transform();
  engine::Text* heading = WhiteLabel(world, "NetworkErrorHeading", inside,
                                     {{0.5f, 1.0f}, {0.0f, -50.0f}, {800.0f, 90.0f}}, "No Internet Connection", 58);
  heading->color = kWarningColour;
  WhiteLabel(world, "NetworkErrorText", inside, {{0.5f, 0.5f}, {0.0f, -10.0f}, {800.0f, 120.0f}},
             "Please check your connection and try again.", 38);
  WhiteLabel(world, "NetworkErrorHint", inside, {{0.5f, 0.0f}, {0.0f, 40.0f}, {800.0f, 60.0f}}, "Tap to close", 32);
  hub.NetworkErrorPanel = panel;
  hub.otherScreens.emplace_back(panel);
  return panel;
}
