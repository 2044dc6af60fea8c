/*
 * Builds the rating prompt under the canvas: a full-screen shade, a window with two texts, a row
 * of stars and a close button. A tap on a star passes its number to RatingPanel::Rate, and the
 * panel reaches the marks through the stars list filled here. The UIPanel is set to start hidden.
 * The hub gets the panel last, when all its parts are in place.
 */
#include "scenes/RatingPrefab.h"

#include <string>

#include "Scripts/GameManger/UIManager.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiWidgets.h"
#include "services/rating/RatingPanel.h"

namespace {
constexpr engine::Color kShadeColour{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kWindowColour{0.13f, 0.17f, 0.26f, 0.97f};
constexpr engine::Color kStarColour{0.3f, 0.34f, 0.45f, 1.0f};
constexpr engine::Color kStarMarkColour{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::Color kCloseColour{0.9f, 0.32f, 0.3f, 1.0f};
constexpr engine::Vector2 kStarSize{150.0f, 150.0f};

engine::Text* WhiteLabel(engine::World& world, const std::string& name, engine::Transform& parent,
                         const UiWidgets::Place& place, const std::string& text, int fontSize) {
  engine::Text* label = UiWidgets::Label(world, name, parent, place, text, fontSize);
  label->color = engine::Color::White();
  return label;
}
}  // namespace

// Drawn over the rest of the HUD, so it takes every finger while it is open.
RatingPanel* RatingPrefab::Add(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  engine::GameObject* object = UiWidgets::Stretched(world, kPanelName, *canvas.transform());
  object->AddComponent<engine::Image>()->color = kShadeColour;
  auto* screen = object->AddComponent<ZorvGame::UI::UIPanel>();
  // The shade image on this same object already darkens the HUD, so the UIPanel's own background
  // is turned off.
  screen->useBackground = false;
  screen->startHidden = true;
  auto* panel = object->AddComponent<RatingPanel>();
  engine::Transform& window = *UiWidgets::Image(world, "RatingWindow", *object->transform(),
                                                {{0.5f, 0.5f}, {}, {1100.0f, 600.0f}}, kWindowColour)
                                   ->transform();
  WhiteLabel(world, "RatingTitle", window, {{0.5f, 1.0f}, {0.0f, -40.0f}, {900.0f, 80.0f}}, "Enjoying the town?", 60);
  WhiteLabel(world, "RatingText", window, {{0.5f, 1.0f}, {0.0f, -130.0f}, {900.0f, 60.0f}}, "Tap a star to rate us",
             40);
  // Star 3 sits in the middle with 180 units between centres, so star 1 is at (1 - 3) * 180 = -360
  // and star 5 at 360. At 150 wide they leave gaps of 30. The 3 in the formula has to change if
  // the number of stars does.
  for (int star = 1; star <= RatingPanel::kFullMarks; ++star) {
    const std::string id = std::to_string(star);
    engine::Button* button = UiWidgets::Button(
        world, kStarButtonPrefix + id, window,
        {{0.5f, 0.0f}, {(static_cast<float>(star) - 3.0f) * 180.0f, 150.0f}, kStarSize}, kStarColour, id);
    // The star number is captured by value, so each button keeps its own after the loop moves on.
    button->onClick.AddListener(*panel, [panel, star] { panel->Rate(star); });
    engine::Image* mark = UiWidgets::Image(world, "RateStarMark" + id, *button->transform(),
                                           {{0.5f, 0.5f}, {}, {110.0f, 110.0f}}, kStarMarkColour);
    // The mark covers the middle of its button and must not take the tap meant for it.
    mark->raycastTarget = false;
    mark->gameObject()->SetActive(false);
    // Filled in star order, so the mark of star n is at index n - 1.
    panel->stars.emplace_back(mark->gameObject());
  }
  UiWidgets::Button(world, kCloseButtonName, window, {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}}, kCloseColour,
                    "X")
      ->onClick.AddListener(panel, &RatingPanel::Close);
  hub.ratingPanel = panel;
  hub.popupScreens.emplace_back(panel);
  hub.otherScreens.emplace_back(panel);
  return panel;
}
