/*
 * Tests that hit testing follows changes to the widget tree at once. Each case builds the same
 * scene, hovers a point, changes one thing and hovers again, with or without a frame in between.
 * An answer or layout kept from the first hover would still name the old widget, so the expected
 * name after the change differs from the one before. The pointer's own state is checked along with
 * the direct raycast.
 */
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "engine/input/Screen.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// A hud of nested widgets (deep in inner in panel), a panel far to the right,
// a hidden popup and a full-screen backdrop on a canvas below.
struct HoverScene {
  GameObject* hud;
  GameObject* panel;
  GameObject* inner;
  GameObject* deep;
  GameObject* far;
  GameObject* popup;
  GameObject* back;
};

struct ChangeCase {
  const char* name;
  Vector2 at;
  const char* before;
  std::function<void(const HoverScene&)> change;
  const char* after;  // what a raycaster built afresh finds there; "" for nothing
};

// GoogleTest finds this overload by argument lookup and prints the case by name, since the struct
// holds a std::function it could not show usefully.
void PrintTo(const ChangeCase& change, std::ostream* out) { *out << change.name; }

// Every change comes between two hover tests, in one frame or across a frame,
// and the second test answers from the widgets as they are now.
class HoverAfterChanges : public UiFixture, public ::testing::WithParamInterface<std::tuple<ChangeCase, bool>> {
 protected:
  HoverScene Build() {
    HoverScene scene{};
    scene.hud = MakeCanvas("hud", 5);
    scene.hud->GetComponent<Canvas>()->referenceHeight = 1080;
    scene.panel = MakeWidget("panel", scene.hud, {0, 0, 400, 400});
    scene.inner = MakeWidget("inner", scene.panel, {0, 0, 200, 200});
    scene.deep = MakeWidget("deep", scene.inner, {0, 0, 100, 100});
    scene.far = MakeWidget("far", scene.hud, {1000, 0, 400, 400});
    // The popup covers the same square as deep and is made after it, higher up in the tree, so it
    // wins at (50, 50) once it is shown.
    scene.popup = MakeWidget("popup", scene.hud, {0, 0, 100, 100});
    scene.popup->SetActive(false);
    scene.back = MakeWidget("back", MakeCanvas("below", 0), {0, 0, 1920, 1080});
    return scene;
  }

  // A raycast that hits nothing gives null, which becomes the empty name used in the table.
  std::string HoveredAt(Vector2 at) {
    const GameObject* hovered = pointers().RaycastAt(at);
    return hovered ? hovered->Name() : "";
  }
};

TEST_P(HoverAfterChanges, TheSecondHoverSeesTheChange) {
  const auto& [change, acrossAFrame] = GetParam();
  const HoverScene scene = Build();
  // This first hover must come before the change, otherwise there would be no earlier result to go
  // stale.
  pointers().Press(0, change.at);  // the pointer's hover, as a held finger has it each frame
  ASSERT_EQ(HoveredAt(change.at), change.before);
  change.change(scene);
  if (acrossAFrame) Frame();
  // The half-unit move makes the pointer test its hover again and is small enough to stay on the
  // same widget.
  pointers().Move(0, change.at + Vector2{0.5f, 0.5f});
  EXPECT_EQ(HoveredAt(change.at), change.after);
  // The std::string is needed because comparing two const char* would compare addresses, not text.
  EXPECT_EQ(pointers().IsPointerOverUI(0), std::string(change.after) != "");
}

RectTransform* RectOf(GameObject* object) { return object->GetComponent<RectTransform>(); }

// The two scaling cases both double the canvas scale, so the screen point (150, 150) falls on (75,
// 75) in canvas units, inside the 100 wide deep. One halves the reference height, the other makes
// the screen 2160 high against a reference of 1080.
const ChangeCase kChanges[] = {
    {"AWidgetMoved",
     {50, 50},
     "deep",
     [](const HoverScene& s) {
       // Deep now begins at 150, so (50, 50) falls through to its parent.
       RectOf(s.deep)->anchoredPosition = {150, 150};
     },
     "inner"},
    {"AWidgetResized",
     {50, 50},
     "deep",
     [](const HoverScene& s) {
       RectOf(s.deep)->sizeDelta = {10, 10};
     },
     "inner"},
    {"AParentMovedWithItsChildren",
     {50, 50},
     "deep",
     [](const HoverScene& s) {
       // Inner now begins at 60 and carries deep along, which leaves just the panel under (50,
       // 50).
       RectOf(s.inner)->anchoredPosition = {60, 60};
     },
     "panel"},
    {"AParentResized",
     {250, 250},
     "panel",
     [](const HoverScene& s) {
       // Inner grows from 200 to 300 and so comes to cover (250, 250), where the panel was hit
       // before.
       RectOf(s.inner)->sizeDelta = {300, 300};
     },
     "inner"},
    {"AWidgetReparentedIntoAPanelElsewhere",
     {50, 50},
     "deep",
     [](const HoverScene& s) { s.deep->transform()->SetParent(s.far->transform(), false); },
     "inner"},
    {"AWidgetReparentedOntoALowerCanvas",
     {50, 50},
     "deep",
     [](const HoverScene& s) { s.deep->transform()->SetParent(s.back->transform(), false); },
     "inner"},
    {"AWidgetHidden", {50, 50}, "deep", [](const HoverScene& s) { s.deep->SetActive(false); }, "inner"},
    {"AParentHidden", {50, 50}, "deep", [](const HoverScene& s) { s.inner->SetActive(false); }, "panel"},
    {"AWidgetShown", {50, 50}, "deep", [](const HoverScene& s) { s.popup->SetActive(true); }, "popup"},
    {"AWidgetDestroyed", {50, 50}, "deep", [](const HoverScene& s) { s.deep->world().Destroy(s.deep); }, "inner"},
    {"ACanvasScaled",
     {150, 150},
     "inner",
     [](const HoverScene& s) { s.hud->GetComponent<Canvas>()->referenceHeight = 540; },
     "deep"},
    {"TheScreenResized", {150, 150}, "inner", [](const HoverScene&) { Screen::Current().SetSize(3840, 2160); }, "deep"},
    {"ACanvasAddedAboveDrawnInTheWorld",
     {50, 50},
     "deep",
     [](const HoverScene& s) { s.inner->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace; },
     "panel"},
    {"TheOuterCanvasTurnedOff",
     {50, 50},
     "deep",
     [](const HoverScene& s) { s.hud->GetComponent<Canvas>()->SetEnabled(false); },
     "back"},
    {"TheBackdropsCanvasRaisedAbove",
     {50, 50},
     "deep",
     [](const HoverScene& s) { s.back->GetComponentInParent<Canvas>()->sortingOrder = 9; },
     "back"},
};

// Combining with Bool runs every change twice, and the suffix keeps the two names distinct, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Changes, HoverAfterChanges,
                         ::testing::Combine(::testing::ValuesIn(kChanges), ::testing::Bool()), [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "AcrossAFrame" : "WithinAFrame");
                         });

}  // namespace
}  // namespace engine
