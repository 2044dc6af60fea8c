/*
 * Builds the whole HUD on one canvas and returns the hub that holds its parts. Add makes the
 * canvas and the hub first, then calls one builder after another; the builders defined here store
 * their widgets in the hub or in the in-game panel. The order matters twice: the in-game panel has
 * to be in the hub before the car controls use it, and widgets added later are drawn over earlier
 * ones and get the touch first. The content asset must be loaded before, as some screens take
 * sprites and reward tables from it.
 */
#include "scenes/HudPrefab.h"

#include "Scripts/GameManger/UIManager.h"
#include "Scripts/UI/InGame/CupPanel.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "Scripts/UI/InGame/ParticleImageController.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "scenes/CameraRigPrefab.h"
#include "scenes/CarControlsPrefab.h"
#include "scenes/CashierScreenPrefab.h"
#include "scenes/ClockPanelPrefab.h"
#include "scenes/ContactsPrefab.h"
#include "scenes/ContentAsset.h"
#include "scenes/DanceScreenPrefab.h"
#include "scenes/HousePanelPrefab.h"
#include "scenes/IdleOfferPrefab.h"
#include "scenes/JobBoardPrefab.h"
#include "scenes/JobCompletePrefab.h"
#include "scenes/LeaderboardPrefab.h"
#include "scenes/MiniEventPrefabs.h"
#include "scenes/NetworkErrorPrefab.h"
#include "scenes/ProfilePrefab.h"
#include "scenes/RatingPrefab.h"
#include "scenes/SelectAvaPrefab.h"
#include "scenes/SettingPrefab.h"
#include "scenes/ShopPrefabs.h"
#include "scenes/UiWidgets.h"

namespace {
constexpr engine::Color kStickColour{1.0f, 1.0f, 1.0f, 0.25f};
constexpr engine::Color kKnobColour{1.0f, 1.0f, 1.0f, 0.6f};
constexpr engine::Color kCarButtonColour{0.95f, 0.75f, 0.2f, 1.0f};
constexpr engine::Color kCardColour{0.1f, 0.12f, 0.18f, 0.6f};
constexpr engine::Color kAvatarColour{0.55f, 0.75f, 0.95f, 1.0f};
constexpr engine::Color kFlagColour{0.95f, 0.95f, 0.95f, 1.0f};
constexpr engine::Color kGoldColour{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::Color kGemColour{0.35f, 0.9f, 1.0f, 1.0f};
constexpr engine::Color kCupColour{1.0f, 0.6f, 0.15f, 1.0f};
constexpr engine::Color kGunButtonColour{0.9f, 0.35f, 0.3f, 1.0f};
constexpr engine::Color kJumpColour{0.4f, 0.85f, 0.45f, 1.0f};
constexpr engine::Color kShootColour{0.95f, 0.3f, 0.25f, 1.0f};
constexpr engine::Color kDanceColour{0.8f, 0.5f, 0.95f, 1.0f};
constexpr engine::Color kCrossHairColour{1.0f, 1.0f, 1.0f, 0.8f};
constexpr engine::Color kHintColour{1.0f, 1.0f, 0.85f, 1.0f};
// Bursts draw nothing on a canvas yet, so their effects stay out of the town's sight.
constexpr engine::Vector3 kBurstPlace{0.0f, -1000.0f, 0.0f};
constexpr int kCounterFont = 44;
constexpr int kSmallFont = 30;

// A wrapper that makes labels white; a caller that wants another colour sets it on the returned
// text afterwards, as the hint and the shoot label do.
engine::Text* Label(engine::World& world, const std::string& name, engine::Transform& parent,
                    const UiWidgets::Place& place, const std::string& text, int fontSize) {
  engine::Text* label = UiWidgets::Label(world, name, parent, place, text, fontSize);
  label->color = engine::Color::White();
  return label;
}
}  // namespace

UIManager* HudPrefab::Add(engine::World& world) {
  engine::GameObject* canvas = UiWidgets::Canvas(world, kCanvasName, 0);
  // Sizes and offsets in the builders below are canvas units at this height; the network error
  // screen is handed the same height instead of this canvas.
  canvas->GetComponent<engine::Canvas>()->referenceHeight = kReferenceHeight;
  auto* hub = world.CreateObject("UIManager")->AddComponent<UIManager>();
  hub->isUseBackground = false;  // no popup screen lends backgrounds yet
  AddBursts(world, *hub);
  // First on the canvas, so it lies below everything added later and gets the touches that nothing
  // above it takes.
  hub->TouchField = CameraRigPrefab::AddTouchField(world, *canvas->transform());
  AddInGamePanel(world, *hub, *canvas);
  AddJoyStick(world, *hub, *canvas);
  // Dereferences the panel that AddInGamePanel stored, so it cannot move above that call.
  CarControlsPrefab::Add(world, *hub->InGamePanel, *canvas);
  ClockPanelPrefab::Add(world, *hub, *canvas);
  JobBoardPrefab::Add(world, *hub, *canvas);
  DanceScreenPrefab::Add(world, *hub, *canvas);
  ShopPrefabs::Add(world, *hub, *canvas);
  JobCompletePrefab::Add(world, *hub, *canvas);
  NetworkErrorPrefab::Add(world, *hub, kReferenceHeight);
  // The house list looks for the house manager while it is built, so the houses have to be in the
  // world by now.
  HousePanelPrefab::Add(world, *hub, *canvas);
  SettingPrefab::Add(world, *hub, *canvas);
  SelectAvaPrefab::Add(world, *hub, *canvas, ContentAsset::Of(engine::Resources::Current()).sprites.get());
  LeaderboardPrefab::Add(world, *hub, *canvas);
  ProfilePrefab::Add(world, *hub, *canvas);
  ContactsPrefab::Add(world, *hub, *canvas);
  CashierScreenPrefab::AddTakeJob(world, *hub, *canvas);
  CashierScreenPrefab::Add(world, *hub, *canvas);
  const GameContent& tables = *ContentAsset::Of(engine::Resources::Current()).tables;
  IdleOfferPrefab::Add(world, *hub, *canvas, tables.idleOfferRewards, tables.advertLadderRewards);
  RatingPrefab::Add(world, *hub, *canvas);
  MiniEventPrefabs::AddPanel(world, *hub, *canvas);
  return hub;
}

// Drawn over the HUD panel, so the stick takes the fingers that land on it.
void HudPrefab::AddJoyStick(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  engine::Image* area = UiWidgets::Image(world, "JoyStick", *canvas.transform(),
                                         {{0.0f, 0.0f}, {80.0f, 80.0f}, {320.0f, 320.0f}}, kStickColour);
  auto* stick = area->gameObject()->AddComponent<engine::Joystick>();
  // Centred in the area, 120 of 320 units wide, so it can shift 100 units before its edge meets
  // the area's.
  engine::Image* knob =
      UiWidgets::Image(world, "Knob", *area->transform(), {{0.5f, 0.5f}, {}, {120.0f, 120.0f}}, kKnobColour);
  // Lets a finger on the knob through to the area, which carries the joystick.
  knob->raycastTarget = false;
  stick->handle = knob->gameObject()->GetComponent<engine::RectTransform>();
  hub.JoyStick = stick;
}

void HudPrefab::AddInGamePanel(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  engine::GameObject* object = UiWidgets::Stretched(world, "InGamePanel", *canvas.transform());
  object->AddComponent<ZorvGame::UI::UIPanel>()->useBackground = false;
  auto* panel = object->AddComponent<InGamePanel>();
  engine::Transform& root = *object->transform();
  AddPlayerCard(world, *panel, root);
  AddCounters(world, *panel, root);
  AddRank(world, *panel, root);
  // The side bar, between the rank label above and the stick below.
  panel->Left = UiWidgets::Rect(world, "Left", root, {{0.0f, 0.5f}, {30.0f, -15.0f}, {200.0f, 250.0f}});
  AddMissionBox(world, *panel, root);
  AddGunControls(world, *panel, root);
  AddBottomControls(world, *panel, root);
  engine::Button* carButton = UiWidgets::Button(
      world, "CarBtn", root, {{1.0f, 0.0f}, {-80.0f, 420.0f}, {200.0f, 120.0f}}, kCarButtonColour, "Car");
  // Starts hidden and gets no listener here; the panel keeps its object.
  carButton->gameObject()->SetActive(false);
  panel->CarBtn = carButton->gameObject();
  engine::Button* takeJob = UiWidgets::Button(world, "TakeJobBtn", root,
                                              {{0.5f, 0.0f}, {0.0f, 220.0f}, {320.0f, 120.0f}}, kDanceColour, "Dance!");
  takeJob->onClick.AddListener(panel, &InGamePanel::TakeJob);
  takeJob->gameObject()->SetActive(false);
  panel->TakeJobBtn = takeJob->gameObject();
  hub.InGamePanel = panel;
}

void HudPrefab::AddPlayerCard(engine::World& world, InGamePanel& panel, engine::Transform& parent) {
  engine::Image* card =
      UiWidgets::Image(world, "PlayerCard", parent, {{0.0f, 1.0f}, {20.0f, -20.0f}, {520.0f, 140.0f}}, kCardColour);
  // The card, like the other plain backs in this panel, is no raycast target, so a finger on it
  // can still reach the touch field below.
  card->raycastTarget = false;
  engine::Transform& inside = *card->transform();
  panel.avatarImage =
      UiWidgets::Image(world, "AvatarIcon", inside, {{0.0f, 1.0f}, {10.0f, -10.0f}, {120.0f, 120.0f}}, kAvatarColour);
  engine::Text* name = Label(world, "TextName", inside, {{0.0f, 1.0f}, {150.0f, -14.0f}, {360.0f, 56.0f}}, "", 40);
  name->richText = false;  // a name the player typed is shown as typed
  panel.tName = name;
  panel.iconFlag =
      UiWidgets::Image(world, "IconFlag", inside, {{0.0f, 1.0f}, {150.0f, -80.0f}, {72.0f, 46.0f}}, kFlagColour);
}

void HudPrefab::AddCounters(engine::World& world, InGamePanel& panel, engine::Transform& parent) {
  // One row per counter: its object names, colour, height on the screen and, as a pointer to
  // member, the panel's field for the label, so that one loop can build them. The tops are 80
  // apart for bars 68 high, which leaves 12 between, and the next step, -340, is where the rank
  // sits, so a third counter would need other room.
  struct Counter {
    const char* bar;
    const char* icon;
    const char* label;
    engine::Color colour;
    float top;
    engine::Handle<engine::Text> InGamePanel::*field;
  };
  for (const Counter& counter :
       {Counter{"GoldBar", "GoldIcon", "GoldText", kGoldColour, -180.0f, &InGamePanel::GoldText},
        Counter{"GemBar", "GemIcon", "GemText", kGemColour, -260.0f, &InGamePanel::GemText}}) {
    engine::Image* bar = UiWidgets::Image(world, counter.bar, parent,
                                          {{0.0f, 1.0f}, {20.0f, counter.top}, {340.0f, 68.0f}}, kCardColour);
    bar->raycastTarget = false;
    UiWidgets::Image(world, counter.icon, *bar->transform(), {{0.0f, 0.5f}, {8.0f, 0.0f}, {52.0f, 52.0f}},
                     counter.colour)
        ->raycastTarget = false;
    // Member access binds tighter than .*, so this reads the field from the counter first and then
    // assigns that field of the panel.
    panel.*counter.field = Label(world, counter.label, *bar->transform(),
                                 {{0.0f, 0.5f}, {72.0f, 0.0f}, {260.0f, 60.0f}}, "0", kCounterFont);
  }
}

void HudPrefab::AddRank(engine::World& world, InGamePanel& panel, engine::Transform& parent) {
  engine::Image* group =
      UiWidgets::Image(world, "cup", parent, {{0.0f, 1.0f}, {20.0f, -340.0f}, {240.0f, 60.0f}}, kCardColour);
  group->raycastTarget = false;
  UiWidgets::Image(world, "CupIcon", *group->transform(), {{0.0f, 0.5f}, {8.0f, 0.0f}, {44.0f, 44.0f}}, kCupColour)
      ->raycastTarget = false;
  auto* rank = group->gameObject()->AddComponent<CupPanel>();
  rank->txGold =
      Label(world, "RankText", *group->transform(), {{0.0f, 0.5f}, {64.0f, 0.0f}, {170.0f, 56.0f}}, "#0", 36);
  panel.cup = group->gameObject();
  panel.cupPanel = rank;
}

void HudPrefab::AddMissionBox(engine::World& world, InGamePanel& panel, engine::Transform& parent) {
  engine::Image* box =
      UiWidgets::Image(world, "MissionHolder", parent, {{0.5f, 1.0f}, {0.0f, -160.0f}, {620.0f, 180.0f}}, kCardColour);
  box->raycastTarget = false;
  engine::Transform& inside = *box->transform();
  panel.ImgMissionJobIcon = UiWidgets::Image(world, "ImgMissionJobIcon", inside,
                                             {{0.0f, 0.5f}, {16.0f, 0.0f}, {130.0f, 130.0f}}, kFlagColour);
  // Three lines of 50 units, 52 apart, from 12 down to 166 inside a box 180 high; they start at
  // 166 across, past the icon's end at 146.
  panel.TextMissionCount =
      Label(world, "TextMissionCount", inside, {{0.0f, 1.0f}, {166.0f, -12.0f}, {440.0f, 50.0f}}, "", kSmallFont);
  panel.TextMissionTime =
      Label(world, "TextMissionTime", inside, {{0.0f, 1.0f}, {166.0f, -64.0f}, {440.0f, 50.0f}}, "", kSmallFont);
  panel.TextMissionSalary =
      Label(world, "TextMissionSalary", inside, {{0.0f, 1.0f}, {166.0f, -116.0f}, {440.0f, 50.0f}}, "", kSmallFont);
  // Unlike the take-job button, the box is left switched on here, with empty texts until something
  // fills them.
  panel.MissionHolder = box->gameObject();
}

void HudPrefab::AddGunControls(engine::World& world, InGamePanel& panel, engine::Transform& parent) {
  engine::GameObject* group =
      UiWidgets::Rect(world, "Right", parent, {{1.0f, 1.0f}, {-20.0f, -20.0f}, {180.0f, 400.0f}});
  engine::Transform& inside = *group->transform();
  engine::Button* gun =
      UiWidgets::Button(world, "BtnGun", inside, {{1.0f, 1.0f}, {}, {160.0f, 160.0f}}, kGunButtonColour, "");
  gun->onClick.AddListener(&panel, &InGamePanel::OnChangeToGun);
  // The button's own label is empty because this icon stands in its middle; the icon takes no
  // touches, so a tap on it still lands on the button.
  engine::Image* icon = UiWidgets::Image(world, "GunIcon", *gun->transform(), {{0.5f, 0.5f}, {}, {120.0f, 120.0f}},
                                         engine::Color::White());
  icon->raycastTarget = false;
  panel.gunImage = icon;
  engine::Button* stopDance = UiWidgets::Button(
      world, "BtnStopDance", inside, {{1.0f, 1.0f}, {0.0f, -190.0f}, {160.0f, 100.0f}}, kDanceColour, "Stop");
  stopDance->onClick.AddListener(&panel, &InGamePanel::OnStopDance);
  stopDance->gameObject()->SetActive(false);
  panel.BtnStopDance = stopDance->gameObject();
  panel.Right = group;
  // Its right edge lies 180 to the left of the group's right edge, so the hint stands 20 clear of
  // the 160 wide gun button, outside the group's own width. It is still the group's child and is
  // hidden with it.
  engine::Text* hint =
      Label(world, "GunTut", inside, {{1.0f, 1.0f}, {-180.0f, -50.0f}, {300.0f, 60.0f}}, "Tap to aim", kSmallFont);
  hint->color = kHintColour;
  panel.GunTut = hint->gameObject();
  // Hangs on the panel's root and not on the group, so switching the group off leaves the cross
  // hair alone; it marks the centre of the screen.
  engine::Image* cross =
      UiWidgets::Image(world, "CrossHair", parent, {{0.5f, 0.5f}, {}, {48.0f, 48.0f}}, kCrossHairColour);
  cross->raycastTarget = false;
  cross->gameObject()->SetActive(false);
  panel.CrossHair = cross->gameObject();
}

void HudPrefab::AddBottomControls(engine::World& world, InGamePanel& panel, engine::Transform& parent) {
  engine::GameObject* group =
      UiWidgets::Rect(world, "Bottom", parent, {{1.0f, 0.0f}, {-40.0f, 40.0f}, {520.0f, 340.0f}});
  engine::Transform& inside = *group->transform();
  engine::Button* jump =
      UiWidgets::Button(world, "BtnJump", inside, {{1.0f, 0.0f}, {}, {220.0f, 220.0f}}, kJumpColour, "Jump");
  jump->onClick.AddListener(&panel, &InGamePanel::OnJump);
  // An image with a hold button and not a plain button, because it needs the release as well as
  // the press: down sends true, up sends false.
  engine::Image* shoot =
      UiWidgets::Image(world, "ShootBtn", inside, {{0.0f, 0.0f}, {20.0f, 60.0f}, {220.0f, 220.0f}}, kShootColour);
  auto* trigger = shoot->gameObject()->AddComponent<engine::HoldButton>();
  // The lambdas keep a reference to the panel, so they must not run after it is gone; the button
  // hangs below the panel's own object.
  trigger->onPointerDown.AddListener(panel, [&panel] { panel.OnShot(true); });
  trigger->onPointerUp.AddListener(panel, [&panel] { panel.OnShot(false); });
  // An image brings no label of its own, so one is added; the helper makes it white and the colour
  // is then set to black.
  Label(world, "Label", *shoot->transform(), {{0.5f, 0.5f}, {}, {220.0f, 220.0f}}, "Shoot", 32)->color =
      engine::Color::Black();
  shoot->gameObject()->SetActive(false);
  panel.ShootBtn = shoot->gameObject();
  panel.Bottom = group;
}

void HudPrefab::AddBursts(engine::World& world, UIManager& hub) {
  engine::Transform& root = *hub.transform();
  hub.cashEffect = AddBurst(world, "CashEffect", root);
  hub.gemEffect = AddBurst(world, "GemEffect", root);
  hub.cupEffect = AddBurst(world, "CupEffect", root);
  hub.gameObject()->AddComponent<ParticleImageController>();
}

engine::ParticleSystem* HudPrefab::AddBurst(engine::World& world, const std::string& name, engine::Transform& parent) {
  engine::GameObject* object = world.CreateObject(name, &parent);
  // A world position, so the effect ends up there wherever its parent, the hub, stands.
  object->transform()->SetPosition(kBurstPlace);
  auto* effect = object->AddComponent<engine::ParticleSystem>();
  // Keeps the effect still until something plays it.
  effect->playOnAwake = false;
  effect->duration = 1.0f;
  effect->startLifetime = 0.6f;
  // One second at 30 a second gives about 30 particles in a run, with about 18 alive at once,
  // since each lives 0.6 seconds.
  effect->rateOverTime = 30.0f;
  return effect;
}
