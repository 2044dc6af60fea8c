/*
 * Builds the skin shop, the inventory and the dance shop from the content tables, and the HUD
 * buttons that open them. For each shop a screen is made first, then its pages, then one tile per
 * table row, and last the close button and the hub's references. Skin shop and inventory have a
 * page and a tab per enum value, while the dance shop has a single page. The templates do the
 * shared work; the Add methods choose the table, the tile type and the fields that link them.
 */
#include "scenes/ShopPrefabs.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "Scripts/Data/Content/GameContent.h"
#include "Scripts/GameManger/UIManager.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ContentAsset.h"
#include "scenes/UiWidgets.h"

namespace {

constexpr engine::Color kTileColour{0.23f, 0.3f, 0.44f, 1.0f};
constexpr engine::Color kGlowColour{1.0f, 0.84f, 0.2f, 0.55f};
constexpr engine::Color kLockColour{0.0f, 0.0f, 0.0f, 0.5f};
constexpr engine::Color kGoldColour{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::Color kGemColour{0.35f, 0.9f, 1.0f, 1.0f};
constexpr engine::Color kVideoColour{0.8f, 0.5f, 0.95f, 1.0f};
constexpr engine::Color kCupColour{1.0f, 0.6f, 0.15f, 1.0f};
constexpr engine::Color kTabColour{0.3f, 0.62f, 0.95f, 1.0f};
constexpr engine::Color kTabLitColour{1.0f, 0.84f, 0.2f, 1.0f};
constexpr engine::Color kCloseColour{0.9f, 0.32f, 0.3f, 1.0f};
constexpr engine::Color kHudButtonColour{0.95f, 0.75f, 0.2f, 1.0f};
constexpr engine::Vector2 kWindowSize{1560.0f, 960.0f};
constexpr engine::Vector2 kTileSize{165.0f, 215.0f};
// The step from one tile to the next: the tile's size plus a gap of 10 across and 15 down.
constexpr engine::Vector2 kTilePitch{175.0f, 230.0f};
constexpr int kColumns = 8;
constexpr float kPageTop = -200.0f;
// Eight columns of 175 make 1400, which fits the window's 1560. The height of 700 holds three rows
// of 230, so a page has room for 24 tiles.
constexpr engine::Vector2 kPageSize{kTilePitch.x * kColumns, 700.0f};
constexpr engine::Vector2 kTabSize{220.0f, 80.0f};
constexpr int kTileFont = 28;

using Place = UiWidgets::Place;

engine::Text* Label(engine::World& world, const std::string& name, engine::Transform& parent, const Place& place,
                    const std::string& text, int fontSize, engine::Color colour) {
  engine::Text* label = UiWidgets::Label(world, name, parent, place, text, fontSize);
  label->color = colour;
  return label;
}

// An image that lets touches through. The parts of a tile lie over its button, and would otherwise
// take the taps meant for it.
engine::Image* Mark(engine::World& world, const std::string& name, engine::Transform& parent, const Place& place,
                    engine::Color colour) {
  engine::Image* mark = UiWidgets::Image(world, name, parent, place, colour);
  mark->raycastTarget = false;
  return mark;
}

// A price mark: a coloured bar with its amount.
engine::Text* PriceMark(engine::World& world, const std::string& name, engine::Transform& tile, engine::Color colour,
                        engine::Handle<engine::GameObject>& holder) {
  engine::Image* bar = Mark(world, name, tile, {{0.5f, 0.0f}, {0.0f, 8.0f}, {150.0f, 44.0f}}, colour);
  // Hands back the bar through holder and the text as the result. The text is a child of the bar,
  // so switching the holder off hides both.
  holder = bar->gameObject();
  return Label(world, name + "Text", *bar->transform(), {{0.5f, 0.5f}, {}, {150.0f, 44.0f}}, "", kTileFont,
               engine::Color::Black());
}

// One tile: the highlight under everything, the icon, the lock over it, the cups and the price marks.
template <typename Tile>
Tile* AddTile(engine::World& world, engine::Transform& page, const std::string& kind, const std::string& value,
              int index) {
  // Tiles fill a row from the left and then go down, with y negative because it is measured from
  // the page's top. Index 10 is column 2 of row 1, at (350, -230).
  const engine::Vector2 at{kTilePitch.x * static_cast<float>(index % kColumns),
                           -kTilePitch.y * static_cast<float>(index / kColumns)};
  engine::Button* button = UiWidgets::Button(world, ShopPrefabs::TileName(kind, value), page,
                                             {{0.0f, 1.0f}, at, kTileSize}, kTileColour, "");
  engine::Transform& tile = *button->transform();
  auto* item = button->gameObject()->AddComponent<Tile>();
  const std::string suffix = "_" + kind + "_" + value;  // each part has a name of its own to probe
  engine::Image* glow = Mark(world, "Glow" + suffix, tile, {{0.5f, 0.5f}, {}, kTileSize}, kGlowColour);
  // No tile starts out highlighted.
  glow->gameObject()->SetActive(false);
  item->glow = glow->gameObject();
  item->itemImg =
      Mark(world, "Icon" + suffix, tile, {{0.5f, 1.0f}, {0.0f, -30.0f}, {120.0f, 120.0f}}, engine::Color::White());
  // Has the same place and size as the icon and is made after it, so it darkens the picture.
  item->LockIcon =
      Mark(world, "Lock" + suffix, tile, {{0.5f, 1.0f}, {0.0f, -30.0f}, {120.0f, 120.0f}}, kLockColour)->gameObject();
  item->CupText =
      Label(world, "Cup" + suffix, tile, {{0.0f, 1.0f}, {6.0f, -2.0f}, {150.0f, 30.0f}}, "", 24, kCupColour);
  // The dollar bar, the diamond bar and the video bar share one strip at the foot of the tile, so
  // they overlap whenever more than one is active. All three are active when this function
  // returns.
  item->DollarText = PriceMark(world, "Dollar" + suffix, tile, kGoldColour, item->DollarHolder);
  item->DiamondText = PriceMark(world, "Diamond" + suffix, tile, kGemColour, item->DiamondHolder);
  engine::Image* video =
      Mark(world, "Video" + suffix, tile, {{0.5f, 0.0f}, {0.0f, 8.0f}, {150.0f, 44.0f}}, kVideoColour);
  Label(world, "VideoText" + suffix, *video->transform(), {{0.0f, 0.5f}, {8.0f, 0.0f}, {60.0f, 44.0f}}, "AD", kTileFont,
        engine::Color::Black());
  item->videoIcon = video->gameObject();
  // Shares the video bar with the "AD" text, at the right end while that stands at the left, and
  // both vanish with videoIcon.
  item->adcountText = Label(world, "AdCount" + suffix, *video->transform(),
                            {{1.0f, 0.5f}, {-8.0f, 0.0f}, {80.0f, 44.0f}}, "", kTileFont, engine::Color::Black());
  // The whole tile is the button. The cast makes the object's type match the class that the method
  // is named from, so every Tile type has to derive from ShopTile.
  button->onClick.AddListener(static_cast<ShopTile*>(item), &ShopTile::OnlyWatchVideo);
  return item;
}

// Tiles of one table, in row order, on one page.
template <typename Tile, typename Row, typename E>
std::vector<engine::Handle<Tile>> AddTiles(engine::World& world, engine::Transform& page, const std::string& kind,
                                           const std::vector<Row>& rows, E Row::*key, E Tile::*field,
                                           const std::vector<E>& leftOut = {}) {
  // The two member pointers tie a table to its tiles: key reads the enum value from a row, and
  // field is where the tile keeps it. Both use the same E, so a table paired with the wrong kind
  // of tile does not compile.
  std::vector<engine::Handle<Tile>> tiles;
  for (const Row& row : rows) {
    const E type = row.*key;
    if (std::find(leftOut.begin(), leftOut.end(), type) != leftOut.end()) continue;
    // The position is the count of tiles made so far, not the row's number, so rows left out leave
    // no holes. If the first two rows are skipped, the third still gets index 0 and the top left
    // corner.
    Tile* tile = AddTile<Tile>(world, page, kind, EnumName(type), static_cast<int>(tiles.size()));
    // AddTile does not know which field holds the type, so it is set here, after the tile's parts
    // are made.
    tile->*field = type;
    tiles.emplace_back(tile);
  }
  return tiles;
}

// A screen drawn over the HUD, which takes every finger while it is shown. It
// stays active while hidden, so its tabs keep the page they showed.
template <typename Screen>
Screen* AddScreen(engine::World& world, engine::GameObject& canvas, const char* name, const std::string& title,
                  engine::Transform*& window) {
  const UiWidgets::ScreenParts parts = UiWidgets::Screen(world, name, *canvas.transform(),
                                                         {.windowName = std::string(name) + "Window",
                                                          .windowSize = kWindowSize,
                                                          .windowColour = {0.13f, 0.17f, 0.26f, 0.97f},
                                                          .titleName = "Title",
                                                          .titlePlace = {{0.5f, 1.0f}, {0.0f, -20.0f}, {600.0f, 70.0f}},
                                                          .title = title,
                                                          .titleFontSize = 52});
  // The window goes back through the reference parameter because the result is the screen
  // component. Callers pass a null pointer and may use it only after this call.
  window = parts.window->transform();
  return parts.object->AddComponent<Screen>();
}

// Works for any screen type that has an OnClose method.
template <typename Screen>
void AddCloseButton(engine::World& world, engine::Transform& window, const char* name, Screen& screen) {
  UiWidgets::Button(world, name, window, {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}}, kCloseColour, "X")
      ->onClick.AddListener(&screen, &Screen::OnClose);
}

// Every page gets the same place, under the tabs, so the pages of one screen lie on top of each
// other. It has no image of its own, only the tiles put in it.
engine::GameObject* AddPage(engine::World& world, engine::Transform& window, const std::string& name) {
  return UiWidgets::Rect(world, name, window, {{0.5f, 1.0f}, {0.0f, kPageTop}, kPageSize});
}

// The tab of page index: a button with a bar under it lit while its page is shown.
template <typename Tab>
Tab* AddTab(engine::World& world, engine::Transform& window, const std::string& page, int index) {
  // Tabs are 220 wide with gaps of 20, starting at 80, so tab 1 is at 320 and tab 4 at 1040. At
  // -100 and 80 tall they end 20 above the pages.
  const Place place{{0.0f, 1.0f}, {80.0f + (kTabSize.x + 20.0f) * static_cast<float>(index), -100.0f}, kTabSize};
  engine::Button* button = UiWidgets::Button(world, "Tab" + page, window, place, kTabColour, page);
  auto* tab = button->gameObject()->AddComponent<Tab>();
  // The tab gets its bar before its click is connected, so OnSelect finds it set.
  tab->bgItem =
      Mark(world, "TabLit" + page, *button->transform(), {{0.5f, 0.0f}, {}, {kTabSize.x, 10.0f}}, kTabLitColour);
  button->onClick.AddListener(*tab, [tab] { tab->OnSelect(); });
  return tab;
}

// The pages and tabs of a tabbed screen, one per value of its page enum, in enum order.
template <typename Page, typename Screen, typename Tab>
std::vector<engine::Transform*> AddPages(engine::World& world, engine::Transform& window, Screen& screen,
                                         std::vector<engine::Handle<Tab>>& tabs) {
  // BarGameObjects, tabs and the returned list grow together, so one index means the same page in
  // all three. Anything that adds to one of them must add to the others.
  std::vector<engine::Transform*> pages;
  for (const auto& entry : EnumTraits<Page>::Entries()) {
    const std::string name(entry.name);
    engine::GameObject* page = AddPage(world, window, "Page" + name);
    screen.BarGameObjects.emplace_back(page);
    pages.push_back(page->transform());
    // The page has just been pushed, so its index is the size less one: 0 for the first.
    tabs.emplace_back(AddTab<Tab>(world, window, name, static_cast<int>(pages.size()) - 1));
  }
  return pages;
}

}  // namespace

void ShopPrefabs::Add(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  // The tables are followed without a check, so the content asset must be in the current resources
  // before this runs. The tiles copy only the enum values out of them.
  const GameContent& content = *ContentAsset::Of(engine::Resources::Current()).tables;
  AddSkinShop(world, hub, canvas, content);
  AddInventory(world, hub, canvas, content);
  AddAnimationShop(world, hub, canvas, content);
  AddHudButtons(world, hub, *canvas.transform());
}

void ShopPrefabs::AddSkinShop(engine::World& world, UIManager& hub, engine::GameObject& canvas,
                              const GameContent& content) {
  engine::Transform* window = nullptr;
  auto* shop = AddScreen<SkinShopPanel>(world, canvas, kSkinShopName, "Skin Shop", window);
  const std::vector<engine::Transform*> pages = AddPages<ShopTabType>(world, *window, *shop, shop->tabShops);
  // Turns an enum value into a list index, which holds only while the enum's values count up from
  // 0 in the order of its entries. There is no range check, so an enum with gaps would reach the
  // wrong page or run off the end.
  const auto page = [&pages](ShopTabType tab) -> engine::Transform& { return *pages[static_cast<std::size_t>(tab)]; };
  // The tables are walked in their own order, so moving a row in the content moves its tile in the
  // shop.
  shop->shirtShopItems = AddTiles(world, page(ShopTabType::Shirt), "Shirt", content.shirts.rawShirtDatas,
                                  &RawShirtData::ShirtType, &ShirtShopItem::shirtType);
  shop->pantShopItems = AddTiles(world, page(ShopTabType::Pant), "Pant", content.pants.rawPantDatas,
                                 &RawPantData::PantsType, &PantShopItem::pantsType);
  shop->hatShopItems = AddTiles(world, page(ShopTabType::Hat), "Hat", content.hats.rawHatDatas, &RawHatData::HatType,
                                &HatShopItem::hatType);
  shop->baloShopItems = AddTiles(world, page(ShopTabType::Balo), "Balo", content.balos.rawBaloDatas,
                                 &RawBaloData::BaloType, &BaloShopItem::baloType);
  shop->faceShopItems = AddTiles(world, page(ShopTabType::Face), "Face", content.faces.rawFaceDatas,
                                 &RawFaceData::FaceType, &FaceShopItem::faceType);
  AddCloseButton(world, *window, "BtnCloseSkinShop", *shop);
  // The hub gets the screen three times: in a field of its own, among the popups and among the
  // other screens. The inventory and the dance shop do the same.
  hub.SkinShopPanel = shop;
  hub.popupScreens.emplace_back(shop);
  hub.otherScreens.emplace_back(shop);
}

// Takes the same steps as the skin shop, with the pages of InventoryType and the tables for guns,
// pets and cars.
void ShopPrefabs::AddInventory(engine::World& world, UIManager& hub, engine::GameObject& canvas,
                               const GameContent& content) {
  engine::Transform* window = nullptr;
  auto* shop = AddScreen<InventoryShopPanel>(world, canvas, kInventoryName, "Inventory", window);
  const std::vector<engine::Transform*> pages = AddPages<InventoryType>(world, *window, *shop, shop->tabInventorys);
  const auto page = [&pages](InventoryType tab) -> engine::Transform& { return *pages[static_cast<std::size_t>(tab)]; };
  shop->gunShopItems = AddTiles(world, page(InventoryType::Gun), "Gun", content.rifles.rawRifleDatas,
                                &RawRifleData::GunType, &GunShopItem::gunType);
  shop->petShopItems = AddTiles(world, page(InventoryType::Pet), "Pet", content.pets.rawPetDatas, &RawPetData::PetType,
                                &PetShopItem::petType);
  // This field holds a list like the other two, despite its singular name.
  shop->carShopItem = AddTiles(world, page(InventoryType::Car), "Car", content.cars.rawCarDatas, &RawCarData::Cars,
                               &CarShopItem::carType);
  AddCloseButton(world, *window, "BtnCloseInventory", *shop);
  hub.InventoryShopPanel = shop;
  hub.popupScreens.emplace_back(shop);
  hub.otherScreens.emplace_back(shop);
}

// The base poses are not sold: running is what the stop button goes back to, and the gun pose comes with the gun.
void ShopPrefabs::AddAnimationShop(engine::World& world, UIManager& hub, engine::GameObject& canvas,
                                   const GameContent& content) {
  engine::Transform* window = nullptr;
  auto* shop = AddScreen<AnimationShopPanel>(world, canvas, kAnimationShopName, "Dance Shop", window);
  // With just one page there are no tabs, so the page is made directly and is always the one
  // shown.
  engine::GameObject* page = AddPage(world, *window, "PageAnimation");
  shop->animationShopItems = AddTiles(world, *page->transform(), "Animation", content.animations.rawAnimationDatas,
                                      &RawAnimationData::AnimationType, &AnimationShopItem::animationType,
                                      std::vector<AnimationType>{AnimationType::Run, AnimationType::HoldGun});
  // Only dances carry a name on the tile, so the label is added here and not in AddTile. It comes
  // after the other parts and lies across the icon, and its text is empty until something fills
  // it.
  for (const engine::Handle<AnimationShopItem>& tile : shop->animationShopItems) {
    engine::Transform& face = *tile->transform();
    tile->nameAnimationText = Label(world, "Name_Animation_" + EnumName(tile->animationType), face,
                                    {{0.5f, 1.0f}, {0.0f, -70.0f}, {160.0f, 40.0f}}, "", 26, engine::Color::White());
  }
  AddCloseButton(world, *window, "BtnCloseAnimationShop", *shop);
  hub.AnimationShopPanel = shop;
  hub.popupScreens.emplace_back(shop);
  hub.otherScreens.emplace_back(shop);
}

// In the HUD's right group, so they hide and show with it, beside the gun and the stop-dance buttons.
void ShopPrefabs::AddHudButtons(engine::World& world, UIManager& hub, engine::Transform& fallback) {
  ::InGamePanel* hud = hub.InGamePanel.Get();
  // Without a HUD, or with one that has no right group, the buttons go on the canvas itself.
  engine::GameObject* right = hud ? hud->Right.Get() : nullptr;
  engine::Transform& group = right ? *right->transform() : fallback;
  // One row of the table below: the button's name, its caption and the HUD method it calls. A
  // further shop needs only another row.
  struct Opener {
    const char* name;
    const char* caption;
    void (::InGamePanel::*open)();
  };
  int row = 0;
  for (const Opener& opener : {Opener{kSkinShopButton, "Skins", &::InGamePanel::OnSkinShopPanel},
                               Opener{kInventoryButton, "Items", &::InGamePanel::OnInventoryPanel},
                               Opener{kAnimationShopButton, "Dances", &::InGamePanel::OpenShopAnimation}}) {
    // Each button is 100 tall and 110 below the one before: -190, -300, -410. The row number goes
    // up as it is read, so the first button uses 0.
    const Place place{{1.0f, 1.0f}, {-190.0f, -190.0f - 110.0f * static_cast<float>(row++)}, {160.0f, 100.0f}};
    engine::Button* button = UiWidgets::Button(world, opener.name, group, place, kHudButtonColour, opener.caption);
    // With no HUD there is no object to call, so the buttons are still made but a click does
    // nothing.
    if (hud) button->onClick.AddListener(hud, opener.open);
  }
}
