#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/ui/UiRaycaster.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using UiRaycasterDrawOrder = UiFixture;

std::vector<std::string> NamesOf(const std::vector<Graphic*>& hits) {
  std::vector<std::string> names;
  for (const Graphic* hit : hits) names.push_back(hit->gameObject()->Name());
  return names;
}

// Overlapping widgets come topmost first: the higher canvas, then on equal
// canvases the later root, within one a child above its parent and a later
// sibling's whole subtree above an earlier one's.
TEST_F(UiRaycasterDrawOrder, HitsComeTopmostFirstAndTheTopmostIsTheFirst) {
  constexpr Rect kAll{0, 0, 100, 100};
  world().CreateObject("first root");
  GameObject* hud = MakeCanvas("hud", 0);
  GameObject* a = MakeWidget("a", hud, kAll);
  GameObject* a1 = MakeWidget("a1", a, kAll);
  MakeWidget("a11", a1, kAll);
  GameObject* b = MakeWidget("b", hud, kAll);
  MakeWidget("later", MakeCanvas("later canvas", 0), kAll);
  MakeWidget("under", MakeCanvas("under canvas", -1), kAll);
  MakeWidget("over", MakeCanvas("over canvas", 3), kAll);
  const std::vector<std::string> expected{"over", "later", "b", "a11", "a1", "a", "under"};
  EXPECT_EQ(NamesOf(UiRaycaster::HitsAt(world(), {50, 50})), expected);
  EXPECT_EQ(UiRaycaster::TopmostAt(world(), {50, 50})->Name(), "over");

  b->transform()->SetAsFirstSibling();
  const std::vector<std::string> reordered{"over", "later", "a11", "a1", "a", "b", "under"};
  EXPECT_EQ(NamesOf(UiRaycaster::HitsAt(world(), {50, 50})), reordered);
}

// A widget moved under a root already being destroyed still takes pointers for
// the rest of the frame, drawn as if that root came first.
TEST_F(UiRaycasterDrawOrder, AWidgetUnderARootBeingDestroyedIsDrawnAsTheFirstRoot) {
  constexpr Rect kAll{0, 0, 100, 100};
  world().CreateObject("first root");
  MakeWidget("kept", MakeCanvas("hud", 0), kAll);
  GameObject* leaving = world().CreateObject("leaving");
  world().Destroy(leaving);
  GameObject* moved = MakeCanvas("moved canvas", 0);
  MakeWidget("moved", moved, kAll);
  moved->transform()->SetParent(leaving->transform(), false);
  EXPECT_THAT(NamesOf(UiRaycaster::HitsAt(world(), {50, 50})), ::testing::ElementsAre("kept", "moved"));
  EXPECT_EQ(UiRaycaster::TopmostAt(world(), {50, 50})->Name(), "kept");
}

}  // namespace
}  // namespace engine
