/*
 * Builds the leaderboard screen and wires it into the game. Add makes the manager first, because
 * the panel keeps a pointer to it, then the screen with its list, and last the HUD button that
 * opens it. AddRow lays out both the row template, handed to the panel as itemPrefab, and the
 * single floating copy of a row, so the two look alike. Panel and manager share the list object
 * through leaderboardPanel1. The HUD must already be in UIManager; without it the screen is still
 * built but gets no open button.
 */
#include "scenes/LeaderboardPrefab.h"

#include "Scripts/GameManger/UIManager.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/UiWidgets.h"
#include "screens/leaderboard/LeaderBoardItem.h"
#include "screens/leaderboard/LeaderBoardManager.h"
#include "screens/leaderboard/LeaderBoardPanel.h"

namespace {
constexpr engine::Color kListColour{0.08f, 0.1f, 0.16f, 1.0f};
constexpr engine::Color kRowColour{0.23f, 0.3f, 0.44f, 1.0f};
// Part transparent, so the row's own colour still shows through the player highlight.
constexpr engine::Color kPlayerColour{0.36f, 0.82f, 0.38f, 0.55f};
constexpr engine::Color kGoldColour{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::Color kSilverColour{0.8f, 0.83f, 0.88f, 1.0f};
constexpr engine::Color kBronzeColour{0.8f, 0.5f, 0.25f, 1.0f};
constexpr engine::Color kCupColour{1.0f, 0.6f, 0.15f, 1.0f};
constexpr engine::Color kCloseColour{0.9f, 0.32f, 0.3f, 1.0f};
constexpr engine::Color kOpenColour{1.0f, 0.6f, 0.15f, 1.0f};
constexpr engine::Vector2 kWindowSize{1160.0f, 1000.0f};
constexpr float kListWidth = 1080.0f;
constexpr float kRowWidth = 1040.0f;

// An image that is there just to be looked at. With raycastTarget off it does not catch the
// finger, so a press or drag that lands on a medal or flag goes to what lies beneath it.
engine::Image* Decoration(engine::World& world, const std::string& name, engine::Transform& parent,
                          const UiWidgets::Place& place, engine::Color colour) {
  engine::Image* image = UiWidgets::Image(world, name, parent, place, colour);
  image->raycastTarget = false;
  return image;
}
}  // namespace

// The order matters: AddPanel fills in panel->leaderboardPanel1 by way of AddList, so the manager
// can copy it only afterwards. The same panel goes into the hub three times, once as the named
// screen and once in each of the two screen lists; leaving one out would hide it from code that
// walks that list.
LeaderBoardPanel* LeaderboardPrefab::Add(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  auto* manager = world.CreateObject("LeaderBoardManager")->AddComponent<LeaderBoardManager>();
  LeaderBoardPanel* panel = AddPanel(world, canvas, *manager);
  manager->leaderboardPanel1 = panel->leaderboardPanel1;
  hub.leaderBoardPanel = panel;
  hub.popupScreens.emplace_back(panel);
  hub.otherScreens.emplace_back(panel);
  AddOpenButton(world, hub);
  return panel;
}

// Drawn over the rest of the HUD, so the screen takes every finger while it is open. It stays
// active when hidden: its list goes on following the cups after the first opening.
LeaderBoardPanel* LeaderboardPrefab::AddPanel(engine::World& world, engine::GameObject& canvas,
                                              LeaderBoardManager& manager) {
  const UiWidgets::ScreenParts screen =
      UiWidgets::Screen(world, kPanelName, *canvas.transform(),
                        {.windowName = "LeaderboardWindow",
                         .windowSize = kWindowSize,
                         .titleName = "LeaderboardTitle",
                         .titlePlace = {{0.0f, 1.0f}, {40.0f, -30.0f}, {600.0f, 80.0f}},
                         .title = "Leaderboard",
                         .safeAreaName = "LeaderboardSafeArea"});
  screen.window->raycastTarget = false;
  auto* panel = screen.object->AddComponent<LeaderBoardPanel>();
  panel->leaderboardManager = &manager;
  screen.panel->onInAnimationStart.AddListener(panel, &LeaderBoardPanel::OnInAnimationStart);
  engine::Transform& window = *screen.window->transform();
  panel->txtRank =
      UiWidgets::Label(world, "LeaderboardRank", window, {{0.5f, 1.0f}, {140.0f, -40.0f}, {300.0f, 64.0f}}, "", 48);
  engine::Button* close = UiWidgets::Button(world, kCloseButtonName, window,
                                            {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}}, kCloseColour, "X");
  close->onClick.AddListener(panel, &LeaderBoardPanel::Close);
  // Comes after the manager and listeners are set, and fills the panel's remaining fields: the row
  // template, the container, the scroll parts and the floating copy.
  AddList(world, *panel, window);
  return panel;
}

// Sizes nest with even margins: the 1160 wide window leaves 40 each side of the 1080 list, which
// leaves 20 each side of a 1040 row. A row takes 120 plus 10 spacing, so after the top padding of
// 20 the 800 high view shows six rows (20 + 6 * 130 = 800). The floating copy's offset is 40 +
// (800 - 120) / 2 = 380, so it spans 380 to 500, centred on the list's middle at 440.
void LeaderboardPrefab::AddList(engine::World& world, LeaderBoardPanel& panel, engine::Transform& window) {
  engine::Image* list = UiWidgets::Image(world, "LeaderboardList", window,
                                         {{0.5f, 0.0f}, {0.0f, 40.0f}, {kListWidth, kViewportHeight}}, kListColour);
  // The scroll view sits on the list image itself. That image keeps its raycastTarget, unlike the
  // window and the rows, since a drag needs a surface to land on.
  auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
  engine::GameObject* content =
      UiWidgets::Rect(world, "LeaderboardContent", *list->transform(), {{0.5f, 1.0f}, {}, {kListWidth, 0.0f}});
  auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
  layout->padding.top = layout->padding.bottom = kListPadding;
  layout->spacing = kRowSpacing;
  scroll->content = content->GetComponent<engine::RectTransform>();
  // A template rather than a scene object, so it is not itself a row in the list. Its
  // RectTransform is added and sized before AddRow, which looks that component up.
  engine::GameObject* row = world.CreateTemplate(kRowName);
  row->AddComponent<engine::RectTransform>()->sizeDelta = {kRowWidth, kRowHeight};
  panel.itemPrefab = AddRow(world, *row->transform(), kRowName);
  panel.leaderboardPanel1 = list->gameObject();
  panel.itemsContainer = content->GetComponent<engine::RectTransform>();
  panel.scrollRect = scroll;
  panel.grid = layout;
  // The copy floats over the middle of the list, hidden until a rank-up.
  engine::GameObject* copy =
      UiWidgets::Rect(world, "LeaderboardPlayerCopy", window,
                      {{0.5f, 0.0f}, {0.0f, 40.0f + (kViewportHeight - kRowHeight) / 2.0f}, {kRowWidth, kRowHeight}});
  panel.externalPlayerItem = AddRow(world, *copy->transform(), "LeaderboardPlayerCopy");
  copy->SetActive(false);
}

// One row laid out on the object at parent: its parts are named after the row so a copy can rename them.
LeaderBoardItem* LeaderboardPrefab::AddRow(engine::World& world, engine::Transform& parent, const char* name) {
  // The object must already have a RectTransform, as item->rect is read from it below. AddList
  // sees to that for both callers' objects.
  engine::GameObject& object = *parent.gameObject();
  object.AddComponent<engine::Image>()->color = kRowColour;
  object.GetComponent<engine::Image>()->raycastTarget = false;
  auto* item = object.AddComponent<LeaderBoardItem>();
  item->rect = object.GetComponent<engine::RectTransform>();
  // Held as a std::string so that joining it to a literal works; two C strings cannot be added.
  // With the name "LeaderboardRow" the first medal becomes "LeaderboardRowMedal1".
  const std::string prefix = name;
  // Covers the whole row and is made before the texts and icons, so that they come after it among
  // the row's children.
  item->playerIndicator =
      Decoration(world, prefix + "PlayerIndicator", parent, {{0.5f, 0.5f}, {}, {kRowWidth, kRowHeight}}, kPlayerColour);
  item->rankText =
      UiWidgets::Label(world, prefix + "RankText", parent, {{0.0f, 0.5f}, {20.0f, 0.0f}, {120.0f, 70.0f}}, "", 44);
  // The three medals share one place, which also overlaps the rank text. Nothing is hidden here,
  // so whoever fills the row has to choose which of the four is shown.
  item->Rank1Image =
      Decoration(world, prefix + "Medal1", parent, {{0.0f, 0.5f}, {40.0f, 0.0f}, {80.0f, 80.0f}}, kGoldColour);
  item->Rank2Image =
      Decoration(world, prefix + "Medal2", parent, {{0.0f, 0.5f}, {40.0f, 0.0f}, {80.0f, 80.0f}}, kSilverColour);
  item->Rank3Image =
      Decoration(world, prefix + "Medal3", parent, {{0.0f, 0.5f}, {40.0f, 0.0f}, {80.0f, 80.0f}}, kBronzeColour);
  item->nationImage = Decoration(world, prefix + "Flag", parent, {{0.0f, 0.5f}, {160.0f, 0.0f}, {100.0f, 64.0f}},
                                 engine::Color::White());
  engine::Text* shownName =
      UiWidgets::Label(world, prefix + "Name", parent, {{0.0f, 0.5f}, {290.0f, 0.0f}, {500.0f, 70.0f}}, "", 44);
  shownName->richText = false;  // a stored name is shown as stored
  item->nameText = shownName;
  Decoration(world, prefix + "CupIcon", parent, {{1.0f, 0.5f}, {-220.0f, 0.0f}, {56.0f, 56.0f}}, kCupColour);
  item->cupPointText =
      UiWidgets::Label(world, prefix + "Cups", parent, {{1.0f, 0.5f}, {-20.0f, 0.0f}, {190.0f, 70.0f}}, "", 44);
  return item;
}

// Beside the HUD's rank label, shown and hidden with it.
void LeaderboardPrefab::AddOpenButton(engine::World& world, UIManager& hub) {
  InGamePanel* hud = hub.InGamePanel.Get();
  // Either step can come up empty: no HUD panel in the hub, or a HUD without its rank object. Both
  // end in the early return below, before hud is used as the listener.
  engine::GameObject* rank = hud ? hud->cup.Get() : nullptr;
  if (!rank) return;  // the HUD is built first
  UiWidgets::Button(world, kOpenButtonName, *rank->transform(), {{1.0f, 0.5f}, {140.0f, 0.0f}, {120.0f, 60.0f}},
                    kOpenColour, "Top")
      ->onClick.AddListener(hud, &InGamePanel::OpenLeaderBoard);
}
