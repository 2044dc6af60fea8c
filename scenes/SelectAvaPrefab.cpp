/*
 * Builds the avatar choice: a titled window with a male and a female item side by side and an OK
 * button. Clicking an item runs its own SelectUI, while OK runs ConfirmSelected on the panel,
 * which holds both items. The screen is hidden only after the panel has its items and its UIPanel,
 * and then the hub gets the panel.
 */
#include "scenes/SelectAvaPrefab.h"

#include <string>

#include "Scripts/Data/SpriteCollection.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/UI/SelectAva/AvaSelectItem.h"
#include "Scripts/UI/SelectAva/SelectAvaPanel.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiWidgets.h"

namespace {
constexpr engine::Color kItemColour{0.23f, 0.3f, 0.44f, 1.0f};
constexpr engine::Color kHighlightColour{1.0f, 0.84f, 0.2f, 1.0f};
constexpr engine::Color kConfirmColour{0.36f, 0.82f, 0.38f, 1.0f};
// With centres 230 to each side of the middle, items 360 wide leave 100 units between them, and 76
// between their wider highlights.
constexpr engine::Vector2 kItemSize{360.0f, 440.0f};
constexpr float kItemGap = 230.0f;  // from the window's middle to each avatar's
}  // namespace

// Over everything else of the HUD, so the choice takes every finger while it is shown.
SelectAvaPanel* SelectAvaPrefab::Add(engine::World& world, UIManager& hub, engine::GameObject& canvas,
                                     const SpriteCollection* sprites) {
  const UiWidgets::ScreenParts screen =
      UiWidgets::Screen(world, kPanelName, *canvas.transform(),
                        {.windowName = "AvaWindow",
                         .windowSize = {1000.0f, 760.0f},
                         .shadeColour = {0.05f, 0.07f, 0.12f, 0.85f},
                         .windowColour = {0.13f, 0.17f, 0.26f, 0.98f},
                         .titleName = "AvaTitle",
                         .titlePlace = {{0.5f, 1.0f}, {0.0f, -20.0f}, {800.0f, 80.0f}},
                         .title = "Choose your avatar"});
  screen.panel->startHidden = false;  // hidden below, before the hub's first look at it
  screen.panel->disableWhenHidden = true;
  auto* panel = screen.object->AddComponent<SelectAvaPanel>();
  engine::Transform& window = *screen.window->transform();
  panel->maleItem = AddItem(world, window, AvatarType::Male, -kItemGap, sprites);
  panel->femaleItem = AddItem(world, window, AvatarType::Female, kItemGap, sprites);
  UiWidgets::Button(world, kConfirmName, window, {{0.5f, 0.0f}, {0.0f, 30.0f}, {320.0f, 100.0f}}, kConfirmColour, "OK")
      ->onClick.AddListener(panel, &SelectAvaPanel::ConfirmSelected);
  panel->uiPanel = screen.panel;
  screen.panel->Hide(true, true);  // the hub shows it as it starts, to a player who has not chosen yet
  // The hub gets this screen through its own field alone; it is not added to popupScreens or
  // otherScreens.
  hub.SelectAvaPanel = panel;
  return panel;
}

AvaSelectItem* SelectAvaPrefab::AddItem(engine::World& world, engine::Transform& window, AvatarType avatar, float x,
                                        const SpriteCollection* sprites) {
  // The enum's name goes into the name of each part, so Male gives AvaItem_Male and
  // AvaSelect_Male, the names the header promises.
  const std::string name = EnumName(avatar);
  const engine::Vector2 at{x, -10.0f};
  // Made before the button and as its sibling, not its child, so that it lies beneath. It is 24
  // units larger each way, 384 by 464, which leaves a rim of 12 around the item.
  engine::Image* highlight =
      UiWidgets::Image(world, "AvaSelect_" + name, window,
                       {{0.5f, 0.5f}, at, kItemSize + engine::Vector2{24.0f, 24.0f}}, kHighlightColour);
  highlight->raycastTarget = false;
  engine::Button* button =
      UiWidgets::Button(world, kItemPrefix + name, window, {{0.5f, 0.5f}, at, kItemSize}, kItemColour, "");
  engine::Image* portrait = UiWidgets::Image(world, "AvaPortrait_" + name, *button->transform(),
                                             {{0.5f, 1.0f}, {0.0f, -30.0f}, {300.0f, 300.0f}}, engine::Color::White());
  portrait->raycastTarget = false;
  // Without a sprite collection the portrait stays a plain white square. Any avatar other than
  // Male takes the female picture.
  if (sprites) portrait->sprite = avatar == AvatarType::Male ? sprites->maleAvatar : sprites->femaleAvatar;
  engine::Text* caption = UiWidgets::Label(world, "AvaName_" + name, *button->transform(),
                                           {{0.5f, 0.0f}, {0.0f, 20.0f}, {300.0f, 70.0f}}, name, 48);
  caption->color = engine::Color::White();
  auto* item = button->gameObject()->AddComponent<AvaSelectItem>();
  // The item needs its avatar and its highlight before a click can reach SelectUI.
  item->avatarType = avatar;
  item->imageSelect = highlight;
  button->onClick.AddListener(item, &AvaSelectItem::SelectUI);
  return item;
}
