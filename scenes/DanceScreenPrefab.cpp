/*
 * Builds the dance screen and the templates for the notes that fall through it. The screen holds a
 * lane area with four lanes, each with three hit zones, a spawn point and a hold button, and above
 * it the verdict labels and a song card. The parts are stored in the JobDancePanel, with lanes
 * indexed by note type, and the buttons report presses and releases to it. Zones and notes carry
 * 2D colliders as well as images, so their positions in the lanes' space must agree with what is
 * drawn. Note templates are made separately, in the resources.
 */
#include "scenes/DanceScreenPrefab.h"

#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Jobs/Dancer/DanceLanes.h"
#include "Scripts/Jobs/Dancer/JobDancePanel.h"
#include "Scripts/Jobs/Dancer/NoteObject.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/UiWidgets.h"

namespace {

constexpr engine::Color kLaneColour{0.05f, 0.06f, 0.12f, 0.55f};
constexpr engine::Color kBadColour{0.85f, 0.35f, 0.3f, 0.35f};
constexpr engine::Color kGoodColour{0.95f, 0.8f, 0.25f, 0.4f};
constexpr engine::Color kPerfectColour{0.35f, 0.9f, 0.45f, 0.5f};
constexpr engine::Color kBrightColour{1.0f, 1.0f, 1.0f, 0.25f};
constexpr engine::Color kButtonColour{0.3f, 0.5f, 0.95f, 0.9f};
constexpr engine::Color kBarColour{0.08f, 0.09f, 0.12f, 0.9f};
constexpr engine::Color kFillColour{0.8f, 0.5f, 0.95f, 1.0f};
constexpr engine::Color kMarkerColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kCloseColour{0.9f, 0.32f, 0.3f, 1.0f};
constexpr engine::Color kHoldColour{1.0f, 1.0f, 1.0f, 0.85f};
constexpr engine::Color kCardColour{0.1f, 0.12f, 0.18f, 0.7f};
// The buttons stand 10 above the bottom of the lane area, so they cover heights 10 to 150.
constexpr float kButtonHeight = 140.0f;
constexpr float kNoteSize = 110.0f;
constexpr engine::Vector2 kBarSize{700.0f, 24.0f};

// Left, down, up and right from the left edge, as dance games have them.
constexpr int ColumnOf(NoteType lane) {
  switch (lane) {
    case NoteType::Left: return 0;
    case NoteType::Down: return 1;
    case NoteType::Up: return 2;
    case NoteType::Right: return 3;
  }
  // Reached just for a value outside the four lanes, which is then treated as the leftmost column.
  return 0;
}

// The middle of the lane's quarter of the area. If the area were 800 wide, the lanes would be
// centred at 100, 300, 500 and 700.
constexpr float LaneX(NoteType lane) {
  return DanceLanes::kAreaWidth * (static_cast<float>(ColumnOf(lane)) + 0.5f) / 4.0f;
}

const char* ArrowOf(NoteType lane) {
  switch (lane) {
    case NoteType::Left: return "<";
    case NoteType::Down: return "v";
    case NoteType::Up: return "^";
    case NoteType::Right: return ">";
  }
  return "";
}

engine::Color NoteColour(NoteType lane) {
  switch (lane) {
    case NoteType::Left: return {0.95f, 0.35f, 0.75f, 1.0f};
    case NoteType::Down: return {0.3f, 0.8f, 0.95f, 1.0f};
    case NoteType::Up: return {0.45f, 0.95f, 0.45f, 1.0f};
    case NoteType::Right: return {0.98f, 0.6f, 0.2f, 1.0f};
  }
  return engine::Color::White();
}

// A rectangle centred at x, y of the lane area, its object there in the lanes' space too.
engine::GameObject* LaneRect(engine::World& world, const std::string& name, engine::Transform& area, float x, float y,
                             engine::Vector2 size) {
  // The rectangle is first placed by its lower left corner, then its pivot is moved to the middle
  // and its position set to x, y. Both describe the same spot: with x = 300 and a width of 110,
  // the corner is at 245 and the centre at 300.
  engine::GameObject* object =
      UiWidgets::Rect(world, name, area, {{0.0f, 0.0f}, {x - size.x * 0.5f, y - size.y * 0.5f}, size});
  auto* rect = object->GetComponent<engine::RectTransform>();
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition = {x, y};
  // The transform gets the same point as the rectangle, because the colliders are placed by the
  // transform and not by the UI layout. Without this the picture and the hit area could part.
  object->transform()->SetLocalPosition({x, y, 0.0f});
  return object;
}

// Takes the bottom edge and the height, where LaneRect wants a centre: a bottom of 100 and a
// height of 40 give a centre of 120. The image and the collider share one size, so the band the
// player sees is the band that is hit.
engine::GameObject* Zone(engine::World& world, const std::string& name, engine::Transform& area, float x, float bottom,
                         float height, engine::Color colour) {
  const engine::Vector2 size{DanceLanes::kLaneWidth, height};
  engine::GameObject* zone = LaneRect(world, name, area, x, bottom + height * 0.5f, size);
  auto* image = zone->AddComponent<engine::Image>();
  image->color = colour;
  image->raycastTarget = false;
  zone->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  return zone;
}

}  // namespace

// Sets the screen up to start hidden and to have its object deactivated while it is hidden. The
// lanes are made first and the labels after them in the same area, and the panel is registered in
// the hub once it is complete.
JobDancePanel* DanceScreenPrefab::Add(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  engine::GameObject* object = UiWidgets::Stretched(world, kPanelName, *canvas.transform());
  auto* screen = object->AddComponent<ZorvGame::UI::UIPanel>();
  screen->useBackground = false;
  screen->startHidden = true;
  screen->disableWhenHidden = true;
  auto* panel = object->AddComponent<JobDancePanel>();
  engine::Transform& area = *UiWidgets::Rect(world, "DanceLanes", *object->transform(),
                                             {{0.5f, 0.0f}, {}, {DanceLanes::kAreaWidth, DanceLanes::kAreaHeight}})
                                 ->transform();
  // Goes through the enum's own entries, so each note type gets a lane. A new type would also need
  // a column, an arrow and a colour in the functions above, and a slot in the panel's lanes.
  for (const auto& entry : EnumTraits<NoteType>::Entries()) AddLane(world, *panel, area, entry.value);
  AddLabels(world, *panel, area);
  AddSongInfo(world, *panel, *object->transform());
  UiWidgets::Button(world, kCloseButtonName, *object->transform(), {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}},
                    kCloseColour, "X")
      ->onClick.AddListener(panel, &JobDancePanel::Close);
  hub.JobDancePanel = panel;
  hub.otherScreens.emplace_back(panel);
  return panel;
}

// Fills the panel's slot for one note type. The slot follows the enum's value while the place on
// screen follows ColumnOf, so the two orders may differ; look lanes up by type, never by column.
void DanceScreenPrefab::AddLane(engine::World& world, JobDancePanel& panel, engine::Transform& area, NoteType lane) {
  const std::string name = EnumName(lane);
  const float x = LaneX(lane);
  JobDancePanel::Lane& parts = panel.lanes[static_cast<std::size_t>(lane)];
  engine::Image* back = UiWidgets::Image(
      world, name + "LaneBack", area,
      {{0.0f, 0.0f}, {x - DanceLanes::kLaneWidth * 0.5f, 0.0f}, {DanceLanes::kLaneWidth, DanceLanes::kAreaHeight}},
      kLaneColour);
  // None of the lane's pictures take the finger except the button, so a press on the button is not
  // caught by a backdrop or a zone.
  back->raycastTarget = false;
  parts.badZone = Zone(world, name + "BadZone", area, x, DanceLanes::BadBottom(), DanceLanes::kBadHeight, kBadColour);
  parts.goodZone =
      Zone(world, name + "GoodZone", area, x, DanceLanes::GoodBottom(), DanceLanes::kGoodHeight, kGoodColour);
  parts.perfectZone = Zone(world, name + "PerfectZone", area, x, DanceLanes::kPerfectBottom, DanceLanes::kPerfectHeight,
                           kPerfectColour);
  // Notes start from this transform. It has the same x as the zones, so a note moving straight
  // down meets them centred.
  parts.spawn =
      LaneRect(world, name + "ArrowSpawn", area, x, DanceLanes::SpawnY(), {kNoteSize, kNoteSize})->transform();
  // A child of the lane's backdrop with the backdrop's full size, so it brightens the whole lane.
  engine::Image* bright =
      UiWidgets::Image(world, name + "Bright", *back->transform(),
                       {{0.0f, 0.0f}, {}, {DanceLanes::kLaneWidth, DanceLanes::kAreaHeight}}, kBrightColour);
  bright->raycastTarget = false;
  parts.bright = bright;
  auto* effect = world.CreateObject(name + "Vfx", &area)->AddComponent<engine::ParticleSystem>();
  // Keeps the effect from playing by itself when the screen becomes active; it has to be started
  // for each hit.
  effect->playOnAwake = false;
  effect->duration = 0.3f;
  parts.vfx = effect;
  // The button begins at the lane's left edge and is 10 narrower than the lane, which leaves a gap
  // before the next button.
  engine::Image* button = UiWidgets::Image(
      world, kLanePrefix + name, area,
      {{0.0f, 0.0f}, {x - DanceLanes::kLaneWidth * 0.5f, 10.0f}, {DanceLanes::kLaneWidth - 10.0f, kButtonHeight}},
      kButtonColour);
  UiWidgets::Label(world, "Label", *button->transform(), {{0.5f, 0.5f}, {}, {DanceLanes::kLaneWidth, kButtonHeight}},
                   ArrowOf(lane), 64);
  // A HoldButton and not a plain Button, since long notes need the moment of release as well as
  // that of the press.
  auto* hold = button->gameObject()->AddComponent<engine::HoldButton>();
  // The lane is captured by value because the parameter is gone once this function returns. The
  // panel is captured by reference and must outlive the button, which holds as the button sits
  // beneath the panel's own object.
  hold->onPointerDown.AddListener(panel, [&panel, lane] { panel.Press(lane); });
  hold->onPointerUp.AddListener(panel, [&panel, lane] { panel.Release(lane); });
}

// Makes the four verdict texts from a small table. Each row names the panel field that receives
// its text through a member pointer, so a new verdict takes one row here and one field in the
// panel.
void DanceScreenPrefab::AddLabels(engine::World& world, JobDancePanel& panel, engine::Transform& area) {
  struct Label {
    const char* name;
    const char* text;
    engine::Color colour;
    engine::Handle<engine::Text> JobDancePanel::*field;
  };
  for (const Label& label : {Label{"PerfectText", "Perfect!", {0.45f, 1.0f, 0.5f, 1.0f}, &JobDancePanel::perfectText},
                             Label{"GoodText", "Good!", {1.0f, 0.85f, 0.3f, 1.0f}, &JobDancePanel::goodText},
                             Label{"BadText", "Bad!", {1.0f, 0.5f, 0.4f, 1.0f}, &JobDancePanel::badText},
                             Label{"MissText", "Miss!", {0.8f, 0.8f, 0.85f, 1.0f}, &JobDancePanel::missText}}) {
    // All four share one place, 60 above the top of the bad zone, so they would overlap if shown
    // together.
    engine::Text* text = UiWidgets::Label(
        world, label.name, area, {{0.5f, 0.0f}, {0.0f, DanceLanes::BadTop() + 60.0f}, {500.0f, 90.0f}}, label.text, 72);
    text->color = label.colour;
    panel.*label.field = text;
  }
}

// Measured from the top of the 170 high card, the song name takes 10 to 66, the author 66 to 106
// and the bar 126 to 150. A taller text line would have to fit the 20 left above the bar.
void DanceScreenPrefab::AddSongInfo(engine::World& world, JobDancePanel& panel, engine::Transform& screen) {
  engine::Image* card =
      UiWidgets::Image(world, "SongCard", screen, {{0.5f, 1.0f}, {0.0f, -20.0f}, {760.0f, 170.0f}}, kCardColour);
  card->raycastTarget = false;
  engine::Transform& inside = *card->transform();
  panel.SongName =
      UiWidgets::Label(world, "SongName", inside, {{0.0f, 1.0f}, {20.0f, -10.0f}, {460.0f, 56.0f}}, "", 44);
  panel.Author = UiWidgets::Label(world, "Author", inside, {{0.0f, 1.0f}, {20.0f, -66.0f}, {460.0f, 40.0f}}, "", 28);
  panel.MaxScore =
      UiWidgets::Label(world, "MaxScore", inside, {{1.0f, 1.0f}, {-20.0f, -10.0f}, {240.0f, 56.0f}}, "", 44);
  engine::Image* bar = UiWidgets::Image(world, "SongBar", inside, {{0.5f, 0.0f}, {0.0f, 20.0f}, kBarSize}, kBarColour);
  bar->raycastTarget = false;
  engine::Image* fill =
      UiWidgets::Image(world, "FillSongTime", *bar->transform(), {{0.0f, 0.0f}, {}, kBarSize}, kFillColour);
  fill->raycastTarget = false;
  // Starts empty, so the bar shows no progress before a song runs.
  fill->SetFillAmount(0.0f);
  panel.FillSongTime = fill;
  // Anchored to the bar's left end and shifted by half its width of 40, so its centre lies exactly
  // where the fill begins.
  engine::Image* marker = UiWidgets::Image(world, "ImageDance", *bar->transform(),
                                           {{0.0f, 0.5f}, {-20.0f, 0.0f}, {40.0f, 40.0f}}, kMarkerColour);
  marker->raycastTarget = false;
  panel.ImageDance = marker->GetComponent<engine::RectTransform>();
  panel.imageDanceImage = marker;
}

// Makes one note type's template among the resources and returns its NoteObject. The face's colour
// and arrow depend on the lane, while the number stays blank.
NoteObject* DanceScreenPrefab::AddNoteTemplate(engine::Resources& resources, const std::string& name, NoteType lane) {
  engine::GameObject* root = resources.CreateTemplate(name);
  // The children have to be made in the template's own world, so it is taken from the root and not
  // passed in.
  engine::World& world = root->world();
  auto* rect = root->AddComponent<engine::RectTransform>();
  rect->sizeDelta = {kNoteSize, kNoteSize};
  auto* face = root->AddComponent<engine::Image>();
  face->color = NoteColour(lane);
  face->raycastTarget = false;
  UiWidgets::Label(world, "Arrow", *root->transform(), {{0.5f, 0.5f}, {0.0f, 14.0f}, {kNoteSize, 60.0f}}, ArrowOf(lane),
                   48)
      ->color = engine::Color::Black();
  // The bar's top is 90 above the note's top and it is 90 high, so its lower end touches the note
  // and it trails upwards, behind a falling note.
  engine::Image* hold = UiWidgets::Image(world, "HoldFill", *root->transform(),
                                         {{0.5f, 1.0f}, {0.0f, 90.0f}, {36.0f, 90.0f}}, kHoldColour);
  hold->raycastTarget = false;
  engine::Text* number =
      UiWidgets::Label(world, "Number", *root->transform(), {{0.5f, 0.0f}, {0.0f, 4.0f}, {kNoteSize, 40.0f}}, "", 28);
  number->color = engine::Color::Black();
  // Far smaller than the note's 110 wide face, so a zone is entered when the note's middle reaches
  // it and not when its edge does.
  root->AddComponent<engine::BoxCollider2D>()->SetSize({20.0f, 4.0f});
  auto* note = root->AddComponent<NoteObject>();
  auto* behaviour = root->AddComponent<NoteBehavior>();
  behaviour->rb = root->AddComponent<engine::Rigidbody2D>();
  behaviour->noteObject = note;
  // Note and behaviour refer to each other, so both must be on the root before these links are
  // set.
  note->noteBehaviour = behaviour;
  note->noteLengthFill = hold;
  note->number = number;
  return note;
}
