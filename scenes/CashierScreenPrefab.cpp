/*
 * Builds the checkout window and the take-job button as two separate screens on the same canvas.
 * Both start hidden and are added to the hub's list of other screens. Add makes the panel first,
 * then passes it to the helpers, which create the header, basket and keypad inside the window and
 * store the widgets the panel will update. Clicks go straight back to the panel or to the take-job
 * offer through listeners. Places are given from an anchor on the parent, so offsets from a right
 * or top edge are negative.
 */
#include "scenes/CashierScreenPrefab.h"

#include <string>

#include "Scripts/GameManger/UIManager.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs/cashier/CashierItem.h"
#include "jobs/cashier/CashierPanel.h"
#include "jobs/cashier/TakeJobCashier.h"
#include "scenes/UiWidgets.h"

namespace {
constexpr engine::Color kShadeColour{0.0f, 0.0f, 0.0f, 0.45f};
constexpr engine::Color kWindowColour{0.13f, 0.17f, 0.26f, 0.97f};
constexpr engine::Color kLineColour{0.2f, 0.25f, 0.36f, 1.0f};
constexpr engine::Color kIconColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kPriceColour{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::Color kScreenColour{0.05f, 0.07f, 0.1f, 1.0f};
constexpr engine::Color kPromptColour{0.6f, 0.65f, 0.72f, 1.0f};
constexpr engine::Color kKeyColour{0.32f, 0.4f, 0.55f, 1.0f};
constexpr engine::Color kDeleteColour{0.9f, 0.55f, 0.25f, 1.0f};
constexpr engine::Color kEnterColour{0.4f, 0.85f, 0.45f, 1.0f};
constexpr engine::Color kCloseColour{0.9f, 0.32f, 0.3f, 1.0f};
constexpr engine::Color kBarColour{0.08f, 0.09f, 0.12f, 1.0f};
constexpr engine::Color kFillColour{0.95f, 0.45f, 0.3f, 1.0f};
constexpr engine::Color kTakeJobColour{0.35f, 0.75f, 0.95f, 1.0f};
constexpr engine::Vector2 kWindowSize{1500.0f, 860.0f};
// Four lines of this height with gaps of 20 take 580 of the window's 860, so a change here or in
// kLines must be checked against the window.
constexpr engine::Vector2 kLineSize{760.0f, 130.0f};
constexpr engine::Vector2 kKeySize{170.0f, 120.0f};
constexpr engine::Vector2 kBarSize{1400.0f, 26.0f};
constexpr float kKeyGap = 16.0f;
constexpr int kPromptFont = 40;

// Wraps the shared label helper to set the colour as well.
engine::Text* Label(engine::World& world, const std::string& name, engine::Transform& parent,
                    const UiWidgets::Place& place, const std::string& text, int fontSize, engine::Color colour) {
  engine::Text* label = UiWidgets::Label(world, name, parent, place, text, fontSize);
  label->color = colour;
  return label;
}
}  // namespace

// Drawn over the HUD, so it takes every finger while it is open.
CashierPanel* CashierScreenPrefab::Add(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  engine::GameObject* object = UiWidgets::Stretched(world, kPanelName, *canvas.transform());
  object->AddComponent<engine::Image>()->color = kShadeColour;
  auto* screen = object->AddComponent<ZorvGame::UI::UIPanel>();
  // The panel draws its own shade on this object, so it needs no other background.
  screen->useBackground = false;
  screen->startHidden = true;
  auto* panel = object->AddComponent<CashierPanel>();
  // The header, basket and keypad hang from this window, so their offsets count from its edges and
  // not from the screen's.
  engine::Transform& window =
      *UiWidgets::Image(world, "CashierWindow", *object->transform(), {{0.5f, 0.5f}, {}, kWindowSize}, kWindowColour)
           ->transform();
  AddHeader(world, *panel, window);
  AddBasket(world, *panel, window);
  AddKeypad(world, *panel, window);
  UiWidgets::Button(world, kCloseButtonName, window, {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}}, kCloseColour,
                    "X")
      ->onClick.AddListener(panel, &CashierPanel::Close);
  hub.otherScreens.emplace_back(panel);
  return panel;
}

void CashierScreenPrefab::AddHeader(engine::World& world, CashierPanel& panel, engine::Transform& window) {
  Label(world, "CashierHeading", window, {{0.0f, 1.0f}, {40.0f, -25.0f}, {500.0f, 70.0f}}, "Checkout", 56,
        engine::Color::White());
  Label(world, "SalaryCaption", window, {{0.5f, 1.0f}, {-180.0f, -30.0f}, {200.0f, 60.0f}}, "Salary", 36,
        engine::Color::White());
  // Starts empty, as the panel writes the amount. Centred at 0 and 160 wide, it begins at -80,
  // just where the caption, 200 wide about -180, ends.
  panel.txtSalary =
      Label(world, "TxtSalary", window, {{0.5f, 1.0f}, {0.0f, -30.0f}, {160.0f, 60.0f}}, "", 44, kPriceColour);
  Label(world, "ClientCaption", window, {{1.0f, 1.0f}, {-330.0f, -30.0f}, {220.0f, 60.0f}}, "Served", 36,
        engine::Color::White());
  // Runs from -310 to -150 off the right edge, which leaves room for the close button, whose left
  // side is at -110.
  panel.txtClientCount = Label(world, "TxtClientCount", window, {{1.0f, 1.0f}, {-150.0f, -30.0f}, {160.0f, 60.0f}}, "",
                               44, engine::Color::White());
  engine::Image* bar =
      UiWidgets::Image(world, "CashierCooldownBar", window, {{0.5f, 1.0f}, {0.0f, -115.0f}, kBarSize}, kBarColour);
  bar->raycastTarget = false;
  // Fixed to the left end of the bar and as large as the bar, so it covers it fully at first and
  // its left end stays put when its width changes.
  panel.cooldownImage =
      UiWidgets::Image(world, "CashierCooldown", *bar->transform(), {{0.0f, 0.5f}, {}, kBarSize}, kFillColour);
  panel.cooldownImage->raycastTarget = false;
}

// The lines are stored from top to bottom, so an item's index in cashierItems is also its row on
// the screen.
void CashierScreenPrefab::AddBasket(engine::World& world, CashierPanel& panel, engine::Transform& window) {
  for (int i = 0; i < kLines; ++i) {
    const std::string n = std::to_string(i + 1);
    // Rows step down by 150, giving -170, -320, -470 and -620. The last one ends at -750, inside
    // the window.
    const float y = -170.0f - static_cast<float>(i) * (kLineSize.y + 20.0f);
    engine::Image* back =
        UiWidgets::Image(world, "CashierLine" + n, window, {{0.0f, 1.0f}, {40.0f, y}, kLineSize}, kLineColour);
    back->raycastTarget = false;
    engine::Transform& line = *back->transform();
    auto* item = back->gameObject()->AddComponent<CashierItem>();
    // Across the 760 of a line, the icon ends at 115, the name covers 135 to 465, the quantity 470
    // to 580 and the price 600 to 740. Widening one column means moving its neighbours.
    item->icon =
        UiWidgets::Image(world, "LineIcon" + n, line, {{0.0f, 0.5f}, {15.0f, 0.0f}, {100.0f, 100.0f}}, kIconColour);
    item->icon->raycastTarget = false;
    item->productName = Label(world, "LineName" + n, line, {{0.0f, 0.5f}, {135.0f, 0.0f}, {330.0f, 60.0f}}, "", 38,
                              engine::Color::White());
    item->quantity = Label(world, "LineQuantity" + n, line, {{1.0f, 0.5f}, {-180.0f, 0.0f}, {110.0f, 60.0f}}, "", 40,
                           engine::Color::White());
    item->price =
        Label(world, "LinePrice" + n, line, {{1.0f, 0.5f}, {-20.0f, 0.0f}, {140.0f, 60.0f}}, "", 44, kPriceColour);
    // Hidden while it has no product, so an unused row doesn't show as an empty strip.
    back->gameObject()->SetActive(false);
    panel.cashierItems.emplace_back(item);
  }
}

// Three digits a row from 1 up, then delete, 0 and enter, as on a till.
void CashierScreenPrefab::AddKeypad(engine::World& world, CashierPanel& panel, engine::Transform& window) {
  // Three keys and two gaps, 3 * 170 + 2 * 16 = 542, so the display is exactly as wide as the keys
  // under it.
  const float padWidth = 3.0f * kKeySize.x + 2.0f * kKeyGap;
  engine::Image* display = UiWidgets::Image(world, "TotalDisplay", window,
                                            {{1.0f, 1.0f}, {-60.0f, -170.0f}, {padWidth, 110.0f}}, kScreenColour);
  display->raycastTarget = false;
  // Shows the panel's own prompt text from the start, in the small grey style of a hint.
  panel.txtTotal = Label(world, "TxtTotal", *display->transform(), {{0.5f, 0.5f}, {}, {padWidth, 100.0f}},
                         CashierPanel::kPrompt, kPromptFont, kPromptColour);
  const char* keys[4][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"Del", "0", "OK"}};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 3; ++column) {
      // A std::string and not the raw pointer, so that the comparisons below go by the text.
      const std::string key = keys[row][column];
      // Columns count back from the right edge: column 2 is at -60 and column 0 at -60 - 2 * 186 =
      // -432. Rows go down by 136 from -300, so the last starts at -708 and ends at -828, 32 above
      // the window's bottom.
      const engine::Vector2 at{-60.0f - static_cast<float>(2 - column) * (kKeySize.x + kKeyGap),
                               -300.0f - static_cast<float>(row) * (kKeySize.y + kKeyGap)};
      const bool digit = key != "Del" && key != "OK";
      const std::string name = digit ? "Key" + key : (key == "Del" ? "KeyDelete" : "KeyEnter");
      const engine::Color colour = digit ? kKeyColour : (key == "Del" ? kDeleteColour : kEnterColour);
      engine::Button* button = UiWidgets::Button(world, name, window, {{1.0f, 1.0f}, at, kKeySize}, colour, key);
      // The key is captured by value because the loop's string is gone after each pass. The panel
      // is captured by reference and so has to outlive the listener.
      if (digit) button->onClick.AddListener(panel, [&panel, key] { panel.OnNumberPressed(key); });
      else if (key == "Del") button->onClick.AddListener(&panel, &CashierPanel::OnDeletePressed);
      else button->onClick.AddListener(&panel, &CashierPanel::OnEnterPressed);
    }
  }
}

// This object has no image of its own and is just as large as the button, so unlike the checkout
// it leaves the rest of the HUD open to touches.
TakeJobCashier* CashierScreenPrefab::AddTakeJob(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  engine::GameObject* object =
      UiWidgets::Rect(world, kTakeJobName, *canvas.transform(), {{0.5f, 0.0f}, {0.0f, 220.0f}, {360.0f, 130.0f}});
  auto* screen = object->AddComponent<ZorvGame::UI::UIPanel>();
  screen->useBackground = false;
  screen->startHidden = true;
  auto* offer = object->AddComponent<TakeJobCashier>();
  UiWidgets::Button(world, kTakeJobButtonName, *object->transform(), {{0.5f, 0.5f}, {}, {360.0f, 130.0f}},
                    kTakeJobColour, "Work the till")
      ->onClick.AddListener(offer, &TakeJobCashier::OnClick);
  // The hub's list gets the offer script, not the UIPanel beside it, just as it gets the
  // CashierPanel for the checkout.
  hub.otherScreens.emplace_back(offer);
  return offer;
}
