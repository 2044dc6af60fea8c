/*
 * Builds the no-internet screen on a separate canvas and passes its panel to the UI hub and the
 * caller. UiWidgets supplies the shade, window and title, and the NetworkErrorPanel script is
 * added to the same object. That script is driven by events: the screen's show and hide animations
 * and a tap on its button.
 */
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
constexpr engine::Color kWarningColour{0.95f, 0.35f, 0.3f, 1.0f};
constexpr engine::Vector2 kWindowSize{900.0f, 420.0f};
}  // namespace

// The whole screen is the button, so a tap anywhere closes it.
NetworkErrorPanel* NetworkErrorPrefab::Add(engine::World& world, UIManager& hub, float referenceHeight) {
  engine::GameObject* canvas = UiWidgets::Canvas(world, kCanvasName, kSortingOrder);
  // The caller chooses the reference height, so this canvas can be scaled like the others.
  canvas->GetComponent<engine::Canvas>()->referenceHeight = referenceHeight;
  const UiWidgets::ScreenParts screen =
      UiWidgets::Screen(world, kPanelName, *canvas->transform(),
                        {.windowName = "NetworkErrorWindow",
                         .windowSize = kWindowSize,
                         .shadeColour = {0.0f, 0.0f, 0.0f, 0.6f},
                         .windowColour = {0.13f, 0.17f, 0.26f, 0.97f},
                         .titleName = "NetworkErrorHeading",
                         .titlePlace = {{0.5f, 1.0f}, {0.0f, -50.0f}, {800.0f, 90.0f}},
                         .title = "No Internet Connection",
                         .titleFontSize = 58});
  screen.title->color = kWarningColour;
  auto* panel = screen.object->AddComponent<NetworkErrorPanel>();
  // The script hears when the show animation starts and when the hide animation has finished, not
  // the moments between.
  screen.panel->onInAnimationStart.AddListener(panel, &NetworkErrorPanel::OnInAnimationStart);
  screen.panel->onOutAnimationFinish.AddListener(panel, &NetworkErrorPanel::OnOutAnimationFinish);
  screen.object->AddComponent<engine::Button>()->onClick.AddListener(panel, &NetworkErrorPanel::OnTap);
  // The window lies over the button's object. If it caught raycasts, a tap on it would stop there
  // instead of reaching the button behind.
  screen.window->raycastTarget = false;
  engine::Transform& inside = *screen.window->transform();
  UiWidgets::Label(world, "NetworkErrorText", inside, {{0.5f, 0.5f}, {0.0f, -10.0f}, {800.0f, 120.0f}},
                   "Please check your connection and try again.", 38);
  UiWidgets::Label(world, "NetworkErrorHint", inside, {{0.5f, 0.0f}, {0.0f, 40.0f}, {800.0f, 60.0f}}, "Tap to close",
                   32);
  hub.NetworkErrorPanel = panel;
  hub.otherScreens.emplace_back(panel);
  return panel;
}
