/*
 * Builds the list of houses as a popup screen: a titled window, one row for each house in kRows
 * and a close button. Each row is an ItemHouse whose labels, icon, lock and buttons are created
 * here and stored in its fields, with the button clicks wired to its own methods. Add gives the
 * rows the house manager, collects them in the panel and registers the panel with the hub. The
 * manager is looked up once, so it has to be in the world before this runs for the rows to get it.
 */
#include "scenes/HousePanelPrefab.h"

#include <string>

#include "Scripts/GameManger/UIManager.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiWidgets.h"
#include "town/house/HouseManager.h"
#include "town/house/HousePanel.h"
#include "town/house/ItemHouse.h"

namespace {
constexpr engine::Color kRowColour{0.23f, 0.3f, 0.44f, 1.0f};
constexpr engine::Color kGoColour{0.36f, 0.82f, 0.38f, 1.0f};
constexpr engine::Color kBuyColour{0.95f, 0.6f, 0.2f, 1.0f};
constexpr engine::Color kLockColour{0.05f, 0.05f, 0.08f, 0.7f};
constexpr engine::Color kCloseColour{0.9f, 0.32f, 0.3f, 1.0f};
constexpr engine::Vector2 kWindowSize{1200.0f, 640.0f};
constexpr engine::Vector2 kRowSize{1100.0f, 220.0f};
constexpr engine::Vector2 kIconSize{180.0f, 180.0f};
constexpr float kRowPitch = 240.0f;
}  // namespace

// Drawn over the rest of the HUD, so the list takes every finger while it is open.
HousePanel* HousePanelPrefab::Add(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  const UiWidgets::ScreenParts screen = UiWidgets::Screen(
      world, kPanelName, *canvas.transform(),
      {.windowName = "HouseWindow", .windowSize = kWindowSize, .titleName = "HouseTitle", .title = "Houses"});
  screen.panel->disableWhenHidden = true;
  auto* panel = screen.object->AddComponent<HousePanel>();
  engine::Transform& window = *screen.window->transform();
  HouseManager* houses = world.FindFirst<HouseManager>();
  // The index only sets how far down the window a row hangs; the rows keep the order of kRows, in
  // the panel's list too.
  for (int index = 0; const HouseType house : kRows) {
    ItemHouse* row = AddRow(world, window, house, index++);
    row->houseManager = houses;
    panel->items.emplace_back(row);
  }
  UiWidgets::Button(world, kCloseButtonName, window, {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}}, kCloseColour,
                    "X")
      ->onClick.AddListener(panel, &HousePanel::Close);
  hub.housePanel = panel;
  hub.popupScreens.emplace_back(panel);
  hub.otherScreens.emplace_back(panel);
  return panel;
}

ItemHouse* HousePanelPrefab::AddRow(engine::World& world, engine::Transform& window, HouseType house, int index) {
  const std::string suffix = "_" + EnumName(house);
  // The first row hangs at -120 and the second at -360 from the window's top edge; rows 220 high
  // leave 20 between them.
  const engine::Vector2 at{0.0f, -120.0f - kRowPitch * static_cast<float>(index)};
  engine::Image* background =
      UiWidgets::Image(world, "HouseRow" + suffix, window, {{0.5f, 1.0f}, at, kRowSize}, kRowColour);
  // Touches pass through the row, its icon and its lock, so among the row's images just the
  // buttons react.
  background->raycastTarget = false;
  engine::Transform& row = *background->transform();
  auto* item = background->gameObject()->AddComponent<ItemHouse>();
  item->type = house;
  item->icon = UiWidgets::Image(world, "HouseIcon" + suffix, row, {{0.0f, 0.5f}, {20.0f, 0.0f}, kIconSize},
                                engine::Color::White());
  item->icon->raycastTarget = false;
  // Created after the icon at the same place and size, so it covers it; the label is its child, so
  // showing or hiding the lock's object takes the word with it.
  engine::Image* lock =
      UiWidgets::Image(world, "HouseLock" + suffix, row, {{0.0f, 0.5f}, {20.0f, 0.0f}, kIconSize}, kLockColour);
  lock->raycastTarget = false;
  UiWidgets::Label(world, "LockLabel" + suffix, *lock->transform(), {{0.5f, 0.5f}, {}, kIconSize}, "Locked", 36);
  item->locked = lock->gameObject();
  item->Name = UiWidgets::Label(world, "HouseName" + suffix, row, {{0.0f, 1.0f}, {230.0f, -20.0f}, {400.0f, 70.0f}},
                                EnumName(house), 52);
  item->txtPercent =
      UiWidgets::Label(world, "HousePercent" + suffix, row, {{0.0f, 0.0f}, {230.0f, 30.0f}, {400.0f, 60.0f}}, "", 40);
  item->txtAds =
      UiWidgets::Label(world, "HouseAds" + suffix, row, {{1.0f, 1.0f}, {-40.0f, -20.0f}, {260.0f, 60.0f}}, "", 40);
  item->txtAds->gameObject()->SetActive(false);
  engine::Button* go = UiWidgets::Button(world, "HouseGo" + suffix, row,
                                         {{1.0f, 0.0f}, {-40.0f, 30.0f}, {260.0f, 100.0f}}, kGoColour, "Go");
  go->onClick.AddListener(item, &ItemHouse::OnClickGo);
  item->bGo = go->gameObject();
  // Shares its place and size with the Go button, so one of the two has to be hidden; the row
  // starts with Go showing and this one off.
  engine::Button* buy = UiWidgets::Button(world, "HouseBuy" + suffix, row,
                                          {{1.0f, 0.0f}, {-40.0f, 30.0f}, {260.0f, 100.0f}}, kBuyColour, "Watch ad");
  buy->onClick.AddListener(item, &ItemHouse::OnClickVideo);
  buy->gameObject()->SetActive(false);
  item->bBuy = buy->gameObject();
  return item;
}
