/*
 * Builds the screen that reports a finished job: icon, title, salary, the experience bar between
 * two level numbers, and two claim buttons. The shared screen helper makes the shade, window and
 * heading; a JobCompletePanel is then put on the same object and given the widgets. Texts start
 * empty and the bar at zero, so nothing shows a result until the panel fills them in. The finished
 * panel is stored in the hub and returned to the caller.
 */
#include "scenes/JobCompletePrefab.h"

#include "Scripts/GameManger/UIManager.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs/completion/JobCompletePanel.h"
#include "scenes/UiWidgets.h"

namespace {
constexpr engine::Color kBarColour{0.08f, 0.09f, 0.12f, 1.0f};
constexpr engine::Color kFillColour{0.36f, 0.82f, 0.38f, 1.0f};
constexpr engine::Color kSalaryColour{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::Color kClaimColour{0.4f, 0.85f, 0.45f, 1.0f};
constexpr engine::Color kClaimX3Colour{1.0f, 0.7f, 0.2f, 1.0f};
constexpr engine::Vector2 kWindowSize{1000.0f, 720.0f};
// Centred in the 1000 wide window, the bar leaves 120 on either side. The level numbers use 110 of
// that, 20 of inset and 90 of width, so a wider bar would soon run into them.
constexpr engine::Vector2 kBarSize{760.0f, 44.0f};
constexpr engine::Vector2 kButtonSize{320.0f, 120.0f};
}  // namespace

// Drawn over the rest of the HUD, so it takes every finger while it is open. Its
// panel stays active while hidden, so it hears the next completion.
JobCompletePanel* JobCompletePrefab::Add(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  // Designated initializers must keep the order in which the struct declares its fields; a field
  // left out takes its default.
  const UiWidgets::ScreenParts screen =
      UiWidgets::Screen(world, kPanelName, *canvas.transform(),
                        {.windowName = "CompleteWindow",
                         .windowSize = kWindowSize,
                         .shadeColour = {0.0f, 0.0f, 0.0f, 0.55f},
                         .windowColour = {0.13f, 0.17f, 0.26f, 0.97f},
                         .titleName = "CompleteHeading",
                         .titlePlace = {{0.5f, 1.0f}, {0.0f, -30.0f}, {800.0f, 80.0f}},
                         .title = "Job Complete!",
                         .titleFontSize = 60});
  auto* panel = screen.object->AddComponent<JobCompletePanel>();
  engine::Transform& window = *screen.window->transform();
  // Icon, title and salary are stacked by fixed offsets from the window's top: the icon at 120 is
  // 150 high and ends at 270, the title runs from 285 to 345, the salary from 350. Changing one
  // height means moving those below.
  panel->currentJobIcon = UiWidgets::Image(world, "CompleteIcon", window,
                                           {{0.5f, 1.0f}, {0.0f, -120.0f}, {150.0f, 150.0f}}, engine::Color::White());
  panel->currentJobIcon->raycastTarget = false;
  panel->currentJobTitleText =
      UiWidgets::Label(world, "CompleteTitle", window, {{0.5f, 1.0f}, {0.0f, -285.0f}, {800.0f, 60.0f}}, "", 44);
  panel->currentMissonSalaryText =
      UiWidgets::Label(world, "CompleteSalary", window, {{0.5f, 1.0f}, {0.0f, -350.0f}, {800.0f, 70.0f}}, "", 56);
  panel->currentMissonSalaryText->color = kSalaryColour;
  panel->currentLevelText =
      UiWidgets::Label(world, "CompleteLevel", window, {{0.0f, 0.0f}, {20.0f, 210.0f}, {90.0f, 60.0f}}, "", 40);
  panel->NextLevelText =
      UiWidgets::Label(world, "CompleteNextLevel", window, {{1.0f, 0.0f}, {-20.0f, 210.0f}, {90.0f, 60.0f}}, "", 40);
  engine::Image* bar =
      UiWidgets::Image(world, "CompleteExpBar", window, {{0.5f, 0.0f}, {0.0f, 218.0f}, kBarSize}, kBarColour);
  bar->raycastTarget = false;
  panel->fillExp =
      UiWidgets::Image(world, "CompleteFillExp", *bar->transform(), {{0.0f, 0.5f}, {}, kBarSize}, kFillColour);
  panel->fillExp->raycastTarget = false;
  // Empties the bar, so it doesn't show as full before the first result arrives.
  panel->fillExp->SetFillAmount(0.0f);
  UiWidgets::Button(world, kClaimButtonName, window, {{0.0f, 0.0f}, {120.0f, 40.0f}, kButtonSize}, kClaimColour,
                    "Claim")
      ->onClick.AddListener(panel, &JobCompletePanel::OnClaim);
  UiWidgets::Button(world, kClaimX3ButtonName, window, {{1.0f, 0.0f}, {-120.0f, 40.0f}, kButtonSize}, kClaimX3Colour,
                    "Claim x3")
      ->onClick.AddListener(panel, &JobCompletePanel::OnClaimX3);
  hub.JobCompletePanel = panel;
  // Listed in otherScreens but, unlike the job board, not in popupScreens.
  hub.otherScreens.emplace_back(panel);
  return panel;
}
