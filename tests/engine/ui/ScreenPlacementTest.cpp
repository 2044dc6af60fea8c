/*
 * Checks the screen rectangle and scale of widgets in hierarchies of canvases, widgets and plain
 * objects. Each case holds a function that builds its hierarchy and returns the widget to measure.
 * One test body then compares rectangle and scale with the expected values, first on their own and
 * then twice inside a placement pass, so that all the ways of reading must agree.
 */
#include <functional>
#include <string>

#include "engine/ui/ScreenPlacement.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// Declared ahead because the case type takes the fixture by reference, while the fixture is itself
// a template argument's user and needs the complete case type.
class ScreenPlacementTest;

struct PlacementCase {
  const char* name;
  // Builds the hierarchy and gives the widget whose rectangle is checked.
  std::function<GameObject*(ScreenPlacementTest&)> build;
  Rect expected;
  float scale;
};

class ScreenPlacementTest : public UiFixture, public ::testing::WithParamInterface<PlacementCase> {
 public:
  // The helpers are public because the case lambdas stand outside the class, where the base
  // fixture's protected ones are out of reach. A null parent leaves the canvas a root.
  GameObject* CanvasAt(const std::string& name, GameObject* parent, float referenceHeight) {
    GameObject* object = MakeCanvas(name, 0);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    object->GetComponent<Canvas>()->referenceHeight = referenceHeight;
    return object;
  }
  GameObject* Widget(const std::string& name, GameObject* parent, Rect rect) { return MakeWidget(name, parent, rect); }
  // Has no RectTransform, which is what breaks the chain of rectangles in the cases that use it.
  GameObject* Plain(const std::string& name, GameObject* parent) {
    return world().CreateObject(name, parent ? parent->transform() : nullptr);
  }
  GameObject* Stretched(const std::string& name, GameObject* parent) {
    GameObject* object = MakeWidget(name, parent, {});
    object->GetComponent<RectTransform>()->Stretch();
    return object;
  }
};

// The same rectangle and scale whether worked out alone or inside a pass, read
// once or again.
TEST_P(ScreenPlacementTest, AWidgetIsPlacedByItsParentsAndItsOutermostCanvas) {
  const RectTransform* rect = GetParam().build(*this)->GetComponent<RectTransform>();
  EXPECT_EQ(rect->ScreenRect(), GetParam().expected);
  EXPECT_EQ(Canvas::ScaleAt(*rect->transform()), GetParam().scale);
  // Opened after the hierarchy is built and kept until the test ends, so both reads below happen
  // inside it.
  const ScreenPlacement::Pass pass;
  for (int read = 0; read < 2; ++read) {
    SCOPED_TRACE(read);
    EXPECT_EQ(rect->ScreenRect(), GetParam().expected);
    EXPECT_EQ(ScreenPlacement::Of(*rect->transform()).scale, GetParam().scale);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hierarchies, ScreenPlacementTest,
    ::testing::Values(
        PlacementCase{"ADeepWidgetAddsUpItsParents",
                      [](ScreenPlacementTest& t) {
                        GameObject* panel = t.Widget("panel", t.CanvasAt("hud", nullptr, 0), {100, 100, 400, 400});
                        // Offsets add up along the parents: 100 + 10 + 1 = 111 across and 100 + 20
                        // + 2 = 122 up.
                        return t.Widget("deep", t.Widget("inner", panel, {10, 20, 200, 200}), {1, 2, 30, 40});
                      },
                      {111, 122, 30, 40},
                      1.0f},
        PlacementCase{"AWidgetUnderAPlainObjectIsLaidOutOnTheScreen",
                      [](ScreenPlacementTest& t) {
                        GameObject* panel = t.Widget("panel", t.CanvasAt("hud", nullptr, 0), {100, 100, 400, 400});
                        // The panel is not the direct parent, so its 400-pixel square does not
                        // count and the widget stretches over the whole screen.
                        return t.Stretched("fill", t.Plain("group", panel));
                      },
                      {0, 0, 1920, 1080},
                      1.0f},
        PlacementCase{"ACanvasInsideAWidgetOfNoCanvasCoversTheScreen",
                      [](ScreenPlacementTest& t) {
                        GameObject* frame = t.Widget("frame", t.Plain("root", nullptr), {100, 100, 400, 400});
                        // No canvas stands above this one, so it is the outermost and fills the
                        // screen, ignoring the frame's offset of 100.
                        return t.CanvasAt("hud", frame, 0);
                      },
                      {0, 0, 1920, 1080},
                      1.0f},
        PlacementCase{"ANestedCanvasIsLaidOutInItsParent",
                      [](ScreenPlacementTest& t) {
                        GameObject* panel = t.Widget("panel", t.CanvasAt("hud", nullptr, 1080), {100, 100, 400, 400});
                        // The inner reference height of 540 would double the sizes if it counted.
                        // The outer 1080 matches the screen, so the scale stays 1 and the icon
                        // lands at 100 + 10.
                        return t.Widget("icon", t.CanvasAt("nested", panel, 540), {10, 10, 50, 50});
                      },
                      {110, 110, 50, 50},
                      1.0f},
        PlacementCase{"TheOutermostCanvasSetsTheScale",
                      [](ScreenPlacementTest& t) {
                        GameObject* panel = t.Widget("panel", t.CanvasAt("hud", nullptr, 540), {100, 100, 400, 400});
                        // Here the outer 540 on a 1080-pixel screen gives 2, so the icon starts at
                        // (100 + 10) * 2 = 220 and its 50 pixels become 100.
                        return t.Widget("icon", t.CanvasAt("nested", panel, 1080), {10, 10, 50, 50});
                      },
                      {220, 220, 100, 100},
                      2.0f},
        PlacementCase{"ACanvasDrawnInTheWorldIsNotScaled",
                      [](ScreenPlacementTest& t) {
                        GameObject* label = t.CanvasAt("label", nullptr, 540);
                        // The same reference height would give a scale of 2 on the screen; drawn
                        // in the world, the canvas keeps 1.
                        label->GetComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
                        return t.Widget("name", label, {10, 10, 50, 50});
                      },
                      {10, 10, 50, 50},
                      1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
