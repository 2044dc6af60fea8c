/*
 * Builds the job board popup and the HUD's side bar whose buttons open the board and the houses.
 * The board is made first because the side bar keeps a pointer to it. Each row is a button
 * carrying a JobItem, which receives the row's job and its widgets; names, levels and icons are
 * left blank here for it to fill. The hub's HUD panel has to be set before this runs if the side
 * bar is to join the HUD's left group.
 */
#include "scenes/JobBoardPrefab.h"

#include <string>

#include "Scripts/GameManger/UIManager.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs/board/JobItem.h"
#include "jobs/board/JobPanel.h"
#include "jobs/board/LeftBar.h"
#include "scenes/UiWidgets.h"

namespace {
constexpr engine::Color kRowColour{0.23f, 0.3f, 0.44f, 1.0f};
constexpr engine::Color kBorderColour{1.0f, 0.84f, 0.2f, 0.5f};
constexpr engine::Color kBarColour{0.08f, 0.09f, 0.12f, 1.0f};
constexpr engine::Color kFillColour{0.36f, 0.82f, 0.38f, 1.0f};
constexpr engine::Color kCloseColour{0.9f, 0.32f, 0.3f, 1.0f};
constexpr engine::Color kSideButtonColour{0.3f, 0.62f, 0.95f, 1.0f};
constexpr engine::Color kNotifyColour{0.95f, 0.2f, 0.2f, 1.0f};
constexpr engine::Vector2 kWindowSize{1200.0f, 800.0f};
constexpr engine::Vector2 kRowSize{1100.0f, 140.0f};
// Row height 140 plus a gap of 20. Offsets run -130, -290, -450 and -610, so a fifth row at -770
// would reach past the bottom of the 800 high window.
constexpr float kRowPitch = 160.0f;
}  // namespace

JobPanel* JobBoardPrefab::Add(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  JobPanel* board = AddPanel(world, canvas);
  hub.popupScreens.emplace_back(board);
  hub.otherScreens.emplace_back(board);
  // The side bar is the HUD's left group, hidden and shown with it.
  const ::InGamePanel* hud = hub.InGamePanel.Get();
  // Without a HUD panel, or with one whose Left is unset, the bar goes straight onto the canvas.
  // It still works there, but is no longer hidden and shown with the left group.
  engine::GameObject* left = hud ? hud->Left.Get() : nullptr;
  AddLeftBar(world, left ? *left->transform() : *canvas.transform(), *board);
  return board;
}

// Drawn over the rest of the HUD, so the board takes every finger while it is open.
JobPanel* JobBoardPrefab::AddPanel(engine::World& world, engine::GameObject& canvas) {
  const UiWidgets::ScreenParts screen =
      UiWidgets::Screen(world, kPanelName, *canvas.transform(),
                        {.windowName = "JobWindow", .windowSize = kWindowSize, .titleName = "Title", .title = "Jobs"});
  // The board's object is switched off while hidden, unlike the job completion screen, which has
  // to stay active to hear events.
  screen.panel->disableWhenHidden = true;
  auto* board = screen.object->AddComponent<JobPanel>();
  engine::Transform& window = *screen.window->transform();
  // The order of kRows decides both the place on screen and the order in jobItems, so Police is
  // index 0 at the top and Dancer index 3 at the bottom.
  for (int index = 0; const JobType job : kRows) board->jobItems.emplace_back(AddRow(world, window, job, index++));
  engine::Button* close = UiWidgets::Button(world, kCloseButtonName, window,
                                            {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}}, kCloseColour, "X");
  close->onClick.AddListener(board, &JobPanel::Close);
  return board;
}

// The whole row is the button. Its images are made with raycastTarget off so that they don't take
// the tap meant for it; an image added later needs the same.
JobItem* JobBoardPrefab::AddRow(engine::World& world, engine::Transform& window, JobType job, int index) {
  const engine::Vector2 at{0.0f, -130.0f - kRowPitch * static_cast<float>(index)};
  engine::Button* button =
      UiWidgets::Button(world, kRowPrefix + EnumName(job), window, {{0.5f, 1.0f}, at, kRowSize}, kRowColour, "");
  engine::Transform& row = *button->transform();
  const std::string suffix = "_" + EnumName(job);  // the rows' parts each have a name of their own to probe
  auto* item = button->gameObject()->AddComponent<JobItem>();
  item->jobType = job;
  engine::Image* border = UiWidgets::Image(world, "Border" + suffix, row, {{0.5f, 0.5f}, {}, kRowSize}, kBorderColour);
  border->raycastTarget = false;
  // Starts off and is handed to the item, which can then switch it on.
  border->gameObject()->SetActive(false);
  item->border = border->gameObject();
  item->jobIcon = UiWidgets::Image(world, "Icon" + suffix, row, {{0.0f, 0.5f}, {20.0f, 0.0f}, {110.0f, 110.0f}},
                                   engine::Color::White());
  item->jobIcon->raycastTarget = false;
  item->jobNameText =
      UiWidgets::Label(world, "Name" + suffix, row, {{0.0f, 0.5f}, {160.0f, 25.0f}, {400.0f, 60.0f}}, "", 44);
  item->levelText =
      UiWidgets::Label(world, "Level" + suffix, row, {{1.0f, 0.5f}, {-30.0f, 25.0f}, {160.0f, 60.0f}}, "", 44);
  engine::Image* bar =
      UiWidgets::Image(world, "ExpBar" + suffix, row, {{0.0f, 0.5f}, {160.0f, -35.0f}, {880.0f, 30.0f}}, kBarColour);
  bar->raycastTarget = false;
  // A child of the bar with the same size, fixed to its left edge, so both must be resized
  // together.
  item->FillExp =
      UiWidgets::Image(world, "FillExp" + suffix, *bar->transform(), {{0.0f, 0.5f}, {}, {880.0f, 30.0f}}, kFillColour);
  item->FillExp->raycastTarget = false;
  // Bound to this row's own item, so the handler can tell the job from its jobType.
  button->onClick.AddListener(item, &JobItem::Onclick);
  return item;
}

// Stretched over its parent, with Jobs at the top edge and Houses at the bottom edge, so the
// distance between the buttons follows the parent's height.
void JobBoardPrefab::AddLeftBar(engine::World& world, engine::Transform& hud, JobPanel& board) {
  engine::GameObject* object = UiWidgets::Stretched(world, "LeftBar", hud);
  auto* side = object->AddComponent<LeftBar>();
  side->jobPanel = &board;
  engine::Transform& bar = *object->transform();
  UiWidgets::Button(world, kJobsButtonName, bar, {{0.5f, 1.0f}, {}, {200.0f, 110.0f}}, kSideButtonColour, "Jobs")
      ->onClick.AddListener(side, &LeftBar::OpenJobPanel);
  UiWidgets::Button(world, kHousesButtonName, bar, {{0.5f, 0.0f}, {}, {200.0f, 110.0f}}, kSideButtonColour, "Houses")
      ->onClick.AddListener(side, &LeftBar::OpenHousePanel);
  // Sits 10 beyond the bar's top right corner, and takes no finger, so it can't block a tap on a
  // button beneath it.
  engine::Image* marker =
      UiWidgets::Image(world, "Notify", bar, {{1.0f, 1.0f}, {10.0f, 10.0f}, {36.0f, 36.0f}}, kNotifyColour);
  marker->raycastTarget = false;
  side->notify = marker->gameObject();
}
