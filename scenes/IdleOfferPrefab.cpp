/*
 * Builds two popups over the HUD: the free reward, with its rungs, countdown and claim button, and
 * the ladder of further rewards that its extra button leads to. The widgets are made in code and
 * handed as pointers to the panel and item components, which work with them from then on. The data
 * tables are read here just for the icons' colours, while prices, the countdown's number and the
 * advert count start as empty text. Both builders share the same shade and rung helpers, and
 * finish by registering the filled panel with the hub.
 */
#include "scenes/IdleOfferPrefab.h"

#include <string>

#include "Scripts/Data/Tables/RawRewardInterDataData.h"
#include "Scripts/Data/Tables/RawRewardRemoveDataData.h"
#include "Scripts/GameManger/UIManager.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiWidgets.h"
#include "services/idle/IdleInterPanel.h"
#include "services/idle/RemoveRewardPanel.h"

namespace {
constexpr engine::Color kShadeColour{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kWindowColour{0.13f, 0.17f, 0.26f, 0.97f};
constexpr engine::Color kRungColour{0.2f, 0.26f, 0.38f, 1.0f};
constexpr engine::Color kCurrentColour{1.0f, 0.85f, 0.25f, 1.0f};
constexpr engine::Color kClaimedColour{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kCheckColour{0.36f, 0.82f, 0.38f, 1.0f};
constexpr engine::Color kGoldColour{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::Color kGemColour{0.35f, 0.9f, 1.0f, 1.0f};
constexpr engine::Color kClaimColour{0.4f, 0.85f, 0.45f, 1.0f};
constexpr engine::Color kWaitColour{0.4f, 0.43f, 0.5f, 1.0f};
constexpr engine::Color kLadderColour{1.0f, 0.6f, 0.2f, 1.0f};
constexpr engine::Color kCloseColour{0.9f, 0.32f, 0.3f, 1.0f};
constexpr engine::Color kWhiteBarColour{0.85f, 0.87f, 0.9f, 1.0f};
constexpr engine::Vector2 kWindowSize{1500.0f, 840.0f};
// Shared by the rungs and the ladder's rows, so a change must fit both layouts: rungs sit 230
// apart and rows 270 apart, so a width above 230 would make neighbouring rungs overlap.
constexpr engine::Vector2 kRungSize{200.0f, 240.0f};
constexpr engine::Vector2 kButtonSize{360.0f, 120.0f};

// The colour is set after the label is made, so a caller may still replace it on the returned
// label, as the ready line of the idle panel does.
engine::Text* WhiteLabel(engine::World& world, const std::string& name, engine::Transform& parent,
                         const UiWidgets::Place& place, const std::string& text, int fontSize) {
  engine::Text* label = UiWidgets::Label(world, name, parent, place, text, fontSize);
  label->color = engine::Color::White();
  return label;
}

// A coloured area that takes no finger, so the buttons under a mark stay tappable.
engine::GameObject* Mark(engine::World& world, const std::string& name, engine::Transform& parent,
                         const UiWidgets::Place& place, engine::Color colour) {
  engine::Image* image = UiWidgets::Image(world, name, parent, place, colour);
  image->raycastTarget = false;
  return image->gameObject();
}

// Diamond alone gets the gem colour; every other reward type falls through to gold.
engine::Color IconColour(RewardType type) { return type == RewardType::Diamond ? kGemColour : kGoldColour; }

// The root of either popup: a half-transparent black area stretched over the canvas, with a
// UIPanel that starts hidden and uses no background of its own. The caller puts its own panel
// component on the returned object, beside that UIPanel.
engine::GameObject* Shade(engine::World& world, const char* name, engine::GameObject& canvas) {
  engine::GameObject* object = UiWidgets::Stretched(world, name, *canvas.transform());
  object->AddComponent<engine::Image>()->color = kShadeColour;
  auto* screen = object->AddComponent<ZorvGame::UI::UIPanel>();
  screen->useBackground = false;
  screen->startHidden = true;
  return object;
}

// The parts every rung and row shows: its box, icon, payment, the current
// rung's bar and the claimed shade with its tick, named with its number.
struct RungParts {
  // Kept as a transform because callers use it both ways: as the parent for further parts and,
  // through its game object, as the place for the item component.
  engine::Transform* box = nullptr;
  engine::Text* price = nullptr;
  engine::GameObject* current = nullptr;
  engine::GameObject* claimed = nullptr;
  engine::GameObject* check = nullptr;
};

// Builds one box with its parts and returns those that the item component needs; the number label
// and the icon are not returned, so their look is settled here. The number counts from 1 and ends
// the names of the box and its direct parts: prefix "IdleRung" with number 3 gives "IdleRung3",
// "IdleRungPrice3" and so on. The tick's label is the exception, being called "Tick" in each box.
RungParts AddRung(engine::World& world, engine::Transform& parent, const std::string& prefix, int number,
                  engine::Vector2 position, engine::Color iconColour) {
  const std::string id = std::to_string(number);
  RungParts parts;
  parts.box = Mark(world, prefix + id, parent, {{0.5f, 0.5f}, position, kRungSize}, kRungColour)->transform();
  engine::Transform& box = *parts.box;
  // Hangs from the box's bottom edge, 26 below it, as wide as the box.
  parts.current =
      Mark(world, prefix + "Current" + id, box, {{0.5f, 0.0f}, {0.0f, -26.0f}, {kRungSize.x, 16.0f}}, kCurrentColour);
  WhiteLabel(world, prefix + "Number" + id, box, {{0.5f, 1.0f}, {0.0f, -6.0f}, {180.0f, 40.0f}}, "#" + id, 28);
  Mark(world, prefix + "Icon" + id, box, {{0.5f, 0.5f}, {0.0f, 14.0f}, {96.0f, 96.0f}}, iconColour);
  parts.price = WhiteLabel(world, prefix + "Price" + id, box, {{0.5f, 0.0f}, {0.0f, 10.0f}, {190.0f, 50.0f}}, "", 36);
  parts.claimed = Mark(world, prefix + "Claimed" + id, box, {{0.5f, 0.5f}, {}, kRungSize}, kClaimedColour);
  parts.check = Mark(world, prefix + "Check" + id, box, {{0.5f, 0.5f}, {0.0f, 14.0f}, {70.0f, 70.0f}}, kCheckColour);
  WhiteLabel(world, "Tick", *parts.check->transform(), {{0.5f, 0.5f}, {}, {70.0f, 70.0f}}, "OK", 30);
  // A new rung looks unclaimed: the shade and the tick start inactive, and since "OK" is a child
  // of the tick it goes with it. The current bar is left active here.
  parts.claimed->SetActive(false);
  parts.check->SetActive(false);
  return parts;
}

}  // namespace

// The idle panel is built first, so it also comes before the ladder in the hub's list of popups.
// The hub must already exist, since both builders write to it.
void IdleOfferPrefab::Add(engine::World& world, UIManager& hub, engine::GameObject& canvas,
                          const RawRewardInterDataData& rungs, const RawRewardRemoveDataData& ladder) {
  AddIdlePanel(world, hub, canvas, rungs);
  AddLadderPanel(world, hub, canvas, ladder);
}

// Drawn over the rest of the HUD; it stays active while hidden, so it keeps its cooldowns.
void IdleOfferPrefab::AddIdlePanel(engine::World& world, UIManager& hub, engine::GameObject& canvas,
                                   const RawRewardInterDataData& rungs) {
  engine::GameObject* object = Shade(world, kIdlePanelName, canvas);
  auto* panel = object->AddComponent<IdleInterPanel>();
  engine::Transform& window =
      *UiWidgets::Image(world, "IdleWindow", *object->transform(), {{0.5f, 0.5f}, {}, kWindowSize}, kWindowColour)
           ->transform();
  WhiteLabel(world, "IdleTitle", window, {{0.5f, 1.0f}, {0.0f, -30.0f}, {1000.0f, 80.0f}}, "Free Reward!", 60);
  for (int i = 0; i < kRungCount; ++i) {
    // The lookup may yield null; the rung is then still built, with the gold icon of a Cash
    // reward, so the number of rungs doesn't depend on the table.
    const RawRewardInterData* row = rungs.At(i);
    // Subtracting 2.5 centres six rungs: x runs from -575 for the first to 575 for the last in
    // steps of 230, leaving 30 between boxes 200 wide. The 2.5 is half of kRungCount - 1 and has
    // to change with that count.
    const RungParts parts = AddRung(world, window, "IdleRung", i + 1, {(static_cast<float>(i) - 2.5f) * 230.0f, 90.0f},
                                    IconColour(row ? row->RewardType : RewardType::Cash));
    auto* rung = parts.box->gameObject()->AddComponent<RewardInterItem>();
    rung->priceText = parts.price;
    rung->CurrentSelectItem = parts.current;
    rung->AlredyClaimImage = parts.claimed;
    rung->CheckImage = parts.check;
    panel->rewardItems.emplace_back(rung);
  }
  // Groups the caption and the number under one object. CountDownText receives this group and
  // txCoolDown the number inside it, so switching the group off hides both together.
  engine::Transform& countdown =
      *UiWidgets::Rect(world, "IdleCountdown", window, {{0.5f, 0.0f}, {0.0f, 200.0f}, {700.0f, 110.0f}})->transform();
  WhiteLabel(world, "IdleCountdownCaption", countdown, {{0.0f, 0.5f}, {}, {480.0f, 100.0f}}, "Reward in", 52);
  panel->txCoolDown = WhiteLabel(world, "IdleCountdownText", countdown, {{1.0f, 0.5f}, {}, {200.0f, 110.0f}}, "", 80);
  panel->CountDownText = countdown.gameObject();
  // Shares its anchor and offset with the countdown group, so the two would overlap if shown at
  // once. The panel gets it as AlredyClaim.
  engine::Text* ready = WhiteLabel(world, "IdleReady", window, {{0.5f, 0.0f}, {0.0f, 200.0f}, {900.0f, 100.0f}},
                                   "Your reward is ready!", 52);
  ready->color = kCurrentColour;
  panel->AlredyClaim = ready->gameObject();
  engine::Button* claim = UiWidgets::Button(world, kClaimButtonName, window, {{0.5f, 0.0f}, {0.0f, 50.0f}, kButtonSize},
                                            kClaimColour, "Claim");
  claim->onClick.AddListener(panel, &IdleInterPanel::OnClaim);
  panel->btnClaim = claim->gameObject();
  // Has the same place, size and caption as the claim button but is a plain mark without a
  // listener, so it can stand in for the button while nothing can be claimed. Keep both places
  // equal, or the button will seem to jump.
  engine::GameObject* wait =
      Mark(world, "IdleClaimWait", window, {{0.5f, 0.0f}, {0.0f, 50.0f}, kButtonSize}, kWaitColour);
  WhiteLabel(world, "Label", *wait->transform(), {{0.5f, 0.5f}, {}, kButtonSize}, "Claim", 48);
  panel->btnUclaim = wait;
  engine::Button* more =
      UiWidgets::Button(world, kLadderButtonName, window, {{1.0f, 0.0f}, {-40.0f, 50.0f}, {340.0f, 110.0f}},
                        kLadderColour, "More rewards");
  more->onClick.AddListener(panel, &IdleInterPanel::ShowOfferReward);
  panel->btnNoAd = more->gameObject();
  // The idle panel joins popupScreens but not otherScreens, whereas the ladder joins both.
  hub.idleInterPanel = panel;
  hub.popupScreens.emplace_back(panel);
}

// Same pattern as the idle panel, with two lines of rows, a progress bar pair per row and a close
// button. The claim and close buttons aren't stored in the panel; their listeners are the sole
// link set up here.
void IdleOfferPrefab::AddLadderPanel(engine::World& world, UIManager& hub, engine::GameObject& canvas,
                                     const RawRewardRemoveDataData& ladder) {
  engine::GameObject* object = Shade(world, kLadderPanelName, canvas);
  auto* panel = object->AddComponent<RemoveRewardPanel>();
  engine::Transform& window =
      *UiWidgets::Image(world, "LadderWindow", *object->transform(), {{0.5f, 0.5f}, {}, kWindowSize}, kWindowColour)
           ->transform();
  WhiteLabel(world, "LadderTitle", window, {{0.5f, 1.0f}, {0.0f, -30.0f}, {1000.0f, 80.0f}}, "Watch & Earn", 60);
  WhiteLabel(world, "LadderAdCaption", window, {{0.0f, 1.0f}, {40.0f, -40.0f}, {260.0f, 60.0f}}, "Ads left:", 40);
  panel->txAdCount =
      WhiteLabel(world, "LadderAdCount", window, {{0.0f, 1.0f}, {290.0f, -40.0f}, {100.0f, 60.0f}}, "", 40);
  constexpr int kPerLine = 5;
  for (int i = 0; i < kLadderRowCount; ++i) {
    const RawRewardRemoveData* row = ladder.At(i);
    // Fills two lines of five: the remainder gives the column, x from -540 to 540 in steps of 270,
    // and the quotient the line. Index 7 has remainder 2, so it lands at x 0 on the lower line, y
    // -130. There is no third line: an index of 10 would land on top of index 5.
    const engine::Vector2 position{(static_cast<float>(i % kPerLine) - 2.0f) * 270.0f, i < kPerLine ? 160.0f : -130.0f};
    const RungParts parts =
        AddRung(world, window, "LadderRow", i + 1, position, IconColour(row ? row->RewardType : RewardType::Cash));
    auto* item = parts.box->gameObject()->AddComponent<RemoveRewardItem>();
    item->priceText = parts.price;
    item->CurrentSelectItem = parts.current;
    item->AlredyClaimImage = parts.claimed;
    item->CheckImage = parts.check;
    // One place serves both bars, so they coincide exactly. At 8 below the box's bottom edge and
    // 10 high, they stay clear of the current bar, which is 16 high and set at 26 below.
    const UiWidgets::Place bar{{0.5f, 0.0f}, {0.0f, -8.0f}, {kRungSize.x, 10.0f}};
    const std::string id = std::to_string(i + 1);
    item->WhiteBarImage = Mark(world, "LadderWhiteBar" + id, *parts.box, bar, kWhiteBarColour);
    item->GreenBarImage = Mark(world, "LadderGreenBar" + id, *parts.box, bar, kCheckColour);
    panel->rewardItems.emplace_back(item);
  }
  UiWidgets::Button(world, kLadderClaimName, window, {{0.5f, 0.0f}, {0.0f, 40.0f}, kButtonSize}, kClaimColour, "Claim")
      ->onClick.AddListener(panel, &RemoveRewardPanel::OnClaim);
  UiWidgets::Button(world, kLadderCloseName, window, {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}}, kCloseColour,
                    "X")
      ->onClick.AddListener(panel, &RemoveRewardPanel::Close);
  // Registration comes last, once the panel holds its rows and texts.
  hub.removeRewardPanel = panel;
  hub.popupScreens.emplace_back(panel);
  hub.otherScreens.emplace_back(panel);
}
