/*
 * Builds the profile screen in code: a shaded, full-canvas panel with a window, a row of tabs, a
 * close button and three pages laid over the same area. Add creates the panel, registers it with
 * the hub, starts the play time counter and lays the opening button over the HUD's player card.
 * The page builders store what they make in the ProfilePanel, which is how the panel reaches its
 * texts and cells later. Clicks go straight to the component concerned: the panel, a tab, a flag,
 * a zodiac sign or the HUD.
 */
#include "scenes/ProfilePrefab.h"

#include <string>

#include "Scripts/Data/EnumTraits.h"
#include "Scripts/GameManger/UIManager.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "scenes/UiWidgets.h"
#include "screens/profile/FlagItem.h"
#include "screens/profile/PlayTimeCounter.h"
#include "screens/profile/PlayerName.h"
#include "screens/profile/ProfilePanel.h"
#include "screens/profile/ProfileTabSelect.h"
#include "screens/profile/ZodiacItem.h"

namespace {
using Place = UiWidgets::Place;

constexpr engine::Color kShadeColour{0.0f, 0.0f, 0.0f, 0.45f};
constexpr engine::Color kWindowColour{0.13f, 0.17f, 0.26f, 0.96f};
constexpr engine::Color kTabColour{0.36f, 0.6f, 0.95f, 1.0f};
constexpr engine::Color kRowColour{0.23f, 0.3f, 0.44f, 1.0f};
constexpr engine::Color kFieldColour{0.95f, 0.95f, 0.95f, 1.0f};
constexpr engine::Color kEditColour{1.0f, 0.6f, 0.15f, 1.0f};
constexpr engine::Color kCloseColour{0.9f, 0.32f, 0.3f, 1.0f};
constexpr engine::Color kFrameColour{1.0f, 0.85f, 0.2f, 1.0f};
// Alpha is 0, so the button spread over the player card is not seen and the card shows through.
constexpr engine::Color kCardColour{0.1f, 0.12f, 0.18f, 0.0f};
constexpr engine::Vector2 kWindowSize{1500.0f, 960.0f};
// The page is 80 units narrower than the window and starts 40 above its lower edge. That leaves
// 960 - 40 - 760 = 160 units at the top, enough for the tabs, which reach 30 + 90 = 120 down, and
// for the close button, which reaches 110.
constexpr engine::Vector2 kPageSize{1420.0f, 760.0f};
constexpr engine::Vector2 kFlagCell{80.0f, 54.0f};
// The step from one flag to the next, 8 units more than the cell in both directions, which makes
// the gap.
constexpr engine::Vector2 kFlagPitch{88.0f, 62.0f};
constexpr engine::Vector2 kZodiacCell{200.0f, 300.0f};
// Step between columns; with cells 200 wide it leaves gaps of 30.
constexpr float kZodiacPitch = 230.0f;

engine::Text* WhiteLabel(engine::World& world, const std::string& name, engine::Transform& parent, const Place& place,
                         const std::string& text, int fontSize) {
  engine::Text* label = UiWidgets::Label(world, name, parent, place, text, fontSize);
  label->color = engine::Color::White();
  return label;
}

// A frame behind a cell's picture, shown while the cell is the chosen one.
engine::GameObject* Frame(engine::World& world, const std::string& name, engine::Transform& cell,
                          engine::Vector2 size) {
  // As large as the cell, so what shows of it is the part the picture leaves uncovered. It must be
  // created before the picture, since later siblings are drawn on top.
  engine::Image* frame = UiWidgets::Image(world, name, cell, {{0.5f, 0.5f}, {}, size}, kFrameColour);
  // Keeps the frame from catching a tap meant for the cell's button.
  frame->raycastTarget = false;
  frame->gameObject()->SetActive(false);
  return frame->gameObject();
}

// White tints nothing, so a sprite set later appears in its own colours.
engine::Image* Picture(engine::World& world, const std::string& name, engine::Transform& cell, const Place& place) {
  engine::Image* picture = UiWidgets::Image(world, name, cell, place, engine::Color::White());
  picture->raycastTarget = false;
  return picture;
}
}  // namespace

ProfilePanel* ProfilePrefab::Add(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  ProfilePanel* panel = AddPanel(world, canvas);
  // The hub gets the panel twice: as a field of its own and in the list of other screens.
  hub.profilePanel = panel;
  hub.otherScreens.emplace_back(panel);
  // A root object of its own, not a child of the panel, so the panel's state has no bearing on the
  // counter.
  world.CreateObject("PlayTimeCounter")->AddComponent<PlayTimeCounter>();
  AddOpenButton(world, hub);
  return panel;
}

// It stays active when hidden: it counts jobs from the start of the town on.
ProfilePanel* ProfilePrefab::AddPanel(engine::World& world, engine::GameObject& canvas) {
  engine::GameObject* object = UiWidgets::Stretched(world, kPanelName, *canvas.transform());
  object->AddComponent<engine::Image>()->color = kShadeColour;
  auto* screen = object->AddComponent<ZorvGame::UI::UIPanel>();
  screen->useBackground = false;
  screen->startHidden = true;
  auto* panel = object->AddComponent<ProfilePanel>();
  // The window hangs on the shade object that also carries the panel components, so hiding that
  // one object's panel covers the window and its contents.
  engine::Image* windowImage =
      UiWidgets::Image(world, "ProfileWindow", *object->transform(), {{0.5f, 0.5f}, {}, kWindowSize}, kWindowColour);
  windowImage->raycastTarget = false;
  engine::Transform& window = *windowImage->transform();
  AddTabs(world, window);
  UiWidgets::Button(world, kCloseButtonName, window, {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}}, kCloseColour,
                    "X")
      ->onClick.AddListener(panel, &ProfilePanel::Close);
  using PageBuilder = void (*)(engine::World&, ProfilePanel&, engine::Transform&);
  // The builders share one signature so the loop can treat the pages alike. The table's order
  // becomes the order in panel.bar: profile at 0, flags at 1, zodiac at 2. Moving a row changes
  // what each index means.
  const struct {
    const char* name;
    PageBuilder build;
  } pages[] = {{"PageProfile", &AddProfilePage}, {"PageFlag", &AddFlagPage}, {"PageZodiac", &AddZodiacPage}};
  for (const auto& page : pages) {
    // The pages get the same rectangle and are left active here, so choosing which one is seen is
    // up to the panel.
    engine::GameObject* area = UiWidgets::Rect(world, page.name, window, {{0.5f, 0.0f}, {0.0f, 40.0f}, kPageSize});
    page.build(world, *panel, *area->transform());
    panel->bar.emplace_back(area);
  }
  return panel;
}

void ProfilePrefab::AddTabs(engine::World& world, engine::Transform& window) {
  for (const auto& entry : EnumTraits<TabProfile>::Entries()) {
    // The enum's number sets the place: value 0 starts at 40, 1 at 340 and 2 at 640, with 20 units
    // between tabs 280 wide. A value of 4 would span 1240 to 1520, across the close button and
    // past the window's edge.
    const float left = 40.0f + 300.0f * static_cast<float>(entry.value);
    engine::Button* button =
        UiWidgets::Button(world, "Tab" + std::string(entry.name), window,
                          {{0.0f, 1.0f}, {left, -30.0f}, {280.0f, 90.0f}}, kTabColour, std::string(entry.name));
    // The component goes on the button's own object, and so does the canvas group it is given, so
    // a tab can be faded without touching its neighbours.
    auto* tab = button->gameObject()->AddComponent<ProfileTabSelect>();
    tab->tab = entry.value;
    tab->canvasGroup = button->gameObject()->AddComponent<engine::CanvasGroup>();
    button->onClick.AddListener(tab, &ProfileTabSelect::OnClick);
  }
}

void ProfilePrefab::AddProfilePage(engine::World& world, ProfilePanel& panel, engine::Transform& page) {
  WhiteLabel(world, "NameCaption", page, {{0.0f, 1.0f}, {40.0f, -20.0f}, {300.0f, 80.0f}}, "Name", 44);
  engine::Image* box =
      UiWidgets::Image(world, kNameFieldName, page, {{0.0f, 1.0f}, {340.0f, -20.0f}, {700.0f, 80.0f}}, kFieldColour);
  auto* field = box->gameObject()->AddComponent<engine::InputField>();
  // The limit comes from PlayerName, so the field and the rule for names can't drift apart.
  field->characterLimit = PlayerName::kMaxCharacters;
  // 20 units of margin on either side: 20 + 660 + 20 = 700, the width of the box. If the box
  // changes, this has to change with it.
  engine::Text* typed = UiWidgets::Label(world, "InputNameText", *box->transform(),
                                         {{0.0f, 0.5f}, {20.0f, 0.0f}, {660.0f, 70.0f}}, "", 44);
  typed->richText = false;  // a typed name is shown as typed
  typed->color = engine::Color::Black();
  field->textComponent = typed;
  panel.inputField = field;
  // Starts 30 units to the right of the box, which ends at 340 + 700 = 1040. The click goes to the
  // panel, not to the input field.
  UiWidgets::Button(world, kEditNameButtonName, page, {{0.0f, 1.0f}, {1070.0f, -20.0f}, {200.0f, 80.0f}}, kEditColour,
                    "Edit")
      ->onClick.AddListener(&panel, &ProfilePanel::OpenKeyboard);
  // Each row pairs an object name and a caption with a pointer to the panel member that will hold
  // the value's text. A new statistic needs one more row here and one more member in the panel.
  const struct {
    const char* name;
    const char* caption;
    engine::Handle<engine::Text> ProfilePanel::*field;
  } statistics[] = {{"StatTime", "Time played", &ProfilePanel::tTimeSpent},
                    {"StatRanking", "Ranking", &ProfilePanel::tRanking},
                    {"StatDistance", "Distance walked", &ProfilePanel::tDistance},
                    {"StatChests", "Chests opened", &ProfilePanel::tChestOpened},
                    {"StatGarbage", "Litter removed", &ProfilePanel::tGarbageRemoved},
                    {"StatJobs", "Jobs done", &ProfilePanel::tJobDone}};
  // Rows are 86 high and 100 apart, so the six start at 130, 230 and so on to 630 below the page's
  // top, and the last ends at 716 of 760. A seventh would end at 816, outside the page.
  float top = -130.0f;
  for (const auto& statistic : statistics) {
    engine::Image* row = UiWidgets::Image(world, std::string(statistic.name) + "Row", page,
                                          {{0.5f, 1.0f}, {0.0f, top}, {1340.0f, 86.0f}}, kRowColour);
    row->raycastTarget = false;
    WhiteLabel(world, std::string(statistic.name) + "Caption", *row->transform(),
               {{0.0f, 0.5f}, {30.0f, 0.0f}, {700.0f, 70.0f}}, statistic.caption, 40);
    // The value is placed from the right edge and spans 810 to 1310 of the row's 1340 units, clear
    // of the caption, which ends at 730. It stays empty until the panel writes to it.
    panel.*statistic.field =
        WhiteLabel(world, statistic.name, *row->transform(), {{1.0f, 0.5f}, {-30.0f, 0.0f}, {500.0f, 70.0f}}, "", 40);
    top -= 100.0f;
  }
}

void ProfilePrefab::AddFlagPage(engine::World& world, ProfilePanel& panel, engine::Transform& page) {
  int index = 0;
  for (const auto& entry : EnumTraits<FlagType>::Entries()) {
    // Fills the grid row by row: the remainder gives the column and the whole part gives the row,
    // so index kFlagColumns starts the second row. The page has room for 16 columns, as 6 + 88 *
    // 15 + 80 = 1406 fits in 1420, and for 12 rows, as 6 + 62 * 11 + 54 = 742 fits in 760.
    const auto column = static_cast<float>(index % kFlagColumns);
    const auto row = static_cast<float>(index / kFlagColumns);
    ++index;
    const std::string name(entry.name);
    engine::Button* button = UiWidgets::Button(
        world, "Flag_" + name, page,
        {{0.0f, 1.0f}, {6.0f + kFlagPitch.x * column, -6.0f - kFlagPitch.y * row}, kFlagCell}, kRowColour, "");
    engine::Transform& cell = *button->transform();
    auto* item = button->gameObject()->AddComponent<FlagItem>();
    item->type = entry.value;
    // Frame first, picture second. The picture is 12 units smaller each way, 68 by 42, which
    // leaves a border 6 wide when the frame is shown.
    item->selecting = Frame(world, "FlagFrame_" + name, cell, kFlagCell);
    item->icon =
        Picture(world, "FlagIcon_" + name, cell, {{0.5f, 0.5f}, {}, {kFlagCell.x - 12.0f, kFlagCell.y - 12.0f}});
    button->onClick.AddListener(item, &FlagItem::OnClick);
    // The list follows the enum's entries, so an item's index is its position there; its own type
    // field says which flag it is.
    panel.flagItems.emplace_back(item);
  }
}

void ProfilePrefab::AddZodiacPage(engine::World& world, ProfilePanel& panel, engine::Transform& page) {
  int index = 0;
  for (const auto& entry : EnumTraits<ZodiacType>::Entries()) {
    // Six signs to a row: the last column starts at 25 + 230 * 5 = 1175 and ends at 1375, inside
    // the page.
    const auto column = static_cast<float>(index % 6);
    // There are just two rows, from 40 to 340 and from 380 to 680 below the top. Index 6 opens the
    // second row, and index 12 would land on the same spot as 6, so this layout holds twelve
    // signs.
    const float top = index < 6 ? -40.0f : -380.0f;
    ++index;
    const std::string name(entry.name);
    engine::Button* button =
        UiWidgets::Button(world, "Zodiac_" + name, page,
                          {{0.0f, 1.0f}, {25.0f + kZodiacPitch * column, top}, kZodiacCell}, kRowColour, "");
    engine::Transform& cell = *button->transform();
    auto* item = button->gameObject()->AddComponent<ZodiacItem>();
    item->type = entry.value;
    item->selecting = Frame(world, "ZodiacFrame_" + name, cell, kZodiacCell);
    // The picture takes 20 to 180 of the cell's 300 units from the top, and the name 220 to 280,
    // so they don't touch.
    item->icon = Picture(world, "ZodiacIcon_" + name, cell, {{0.5f, 1.0f}, {0.0f, -20.0f}, {160.0f, 160.0f}});
    item->tName = WhiteLabel(world, "ZodiacName_" + name, cell, {{0.5f, 0.0f}, {0.0f, 20.0f}, {200.0f, 60.0f}}, "", 30);
    button->onClick.AddListener(item, &ZodiacItem::OnClick);
    panel.zodiacs.emplace_back(item);
  }
}

// Over the HUD's player card, so a tap on the card opens the profile.
void ProfilePrefab::AddOpenButton(engine::World& world, UIManager& hub) {
  // Each step passes null along: no HUD, no avatar image or no parent all end in a null cardRoot
  // and no button. Past the check hud can't be null, so it can be used as the listener. The rest
  // of the profile works without the button.
  InGamePanel* hud = hub.InGamePanel.Get();
  engine::Image* card = hud ? hud->avatarImage.Get() : nullptr;
  engine::Transform* cardRoot = card ? card->transform()->parent() : nullptr;
  if (!cardRoot) return;  // the HUD is built first
  // Hung on the avatar image's parent, not on the image, so it covers the card and moves with it.
  // As the newest child it lies above the card's earlier contents.
  UiWidgets::Button(world, kOpenButtonName, *cardRoot, {{0.5f, 0.5f}, {}, {520.0f, 140.0f}}, kCardColour, "")
      ->onClick.AddListener(hud, &InGamePanel::OpenProfilePanel);
}
