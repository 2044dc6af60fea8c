/*
 * Checks the geometry of the dance screen as the HUD prefab builds it: the hit zones of a lane
 * must touch, and a note must fall for the time that the chart check counts on. The HUD is made in
 * a batch, and the zones are measured through their colliders in world space.
 */
#include "scenes/DanceScreenPrefab.h"

#include <string>

#include "Scripts/Data/Content/JobContentChecks.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Jobs/Dancer/DanceLanes.h"
#include "Scripts/Jobs/Dancer/JobDancePanel.h"
#include "engine/physics/BoxCollider2D.h"
#include "scenes/HudPrefab.h"
#include "support/EngineFixture.h"

namespace {

class DanceScreenPrefabTest : public enginetest::EngineTest {
 protected:
  DanceScreenPrefabTest() {
    engine::World::Batch batch(world());
    panel = HudPrefab::Add(world())->JobDancePanel.Get();
  }
  static engine::Rect AreaOf(const engine::Handle<engine::GameObject>& zone) {
    return zone->GetComponent<engine::BoxCollider2D>()->WorldRect();
  }

  JobDancePanel* panel = nullptr;
};

// A gap between zones would count a false miss and then allow a late hit.
TEST_F(DanceScreenPrefabTest, EachLanesZonesTouchFromTheTopBadGoodPerfect) {
  ASSERT_NE(panel, nullptr);
  for (const auto& entry : EnumTraits<NoteType>::Entries()) {
    SCOPED_TRACE(entry.name);
    // The note type's value is used as the lane's index, so the lanes must be in the order of the
    // enum.
    const JobDancePanel::Lane& lane = panel->lanes[static_cast<std::size_t>(entry.value)];
    // A rect's y is its lower edge, so the lower edge of one zone must equal the top of the zone
    // beneath it.
    EXPECT_FLOAT_EQ(AreaOf(lane.badZone).y, AreaOf(lane.goodZone).y + AreaOf(lane.goodZone).height);
    EXPECT_FLOAT_EQ(AreaOf(lane.goodZone).y, AreaOf(lane.perfectZone).y + AreaOf(lane.perfectZone).height);
    EXPECT_FLOAT_EQ(AreaOf(lane.badZone).x, AreaOf(lane.perfectZone).x);
    EXPECT_EQ(lane.perfectZone->Name(), std::string(entry.name) + "PerfectZone");
  }
}

// The content check fits each chart in its song by this fall time.
TEST_F(DanceScreenPrefabTest, ANoteFallsFromItsSpawnToThePerfectZoneInTheTimeTheContentCheckAssumes) {
  ASSERT_NE(panel, nullptr);
  for (const JobDancePanel::Lane& lane : panel->lanes) {
    const float drop = lane.spawn->position().y - lane.perfectZone->transform()->position().y;
    // Distance over speed gives seconds, so moving a spawn or changing the speed requires the
    // constant to change too.
    EXPECT_FLOAT_EQ(drop / DanceLanes::kNoteSpeed, JobContentChecks::kNoteFallSeconds);
    EXPECT_FLOAT_EQ(lane.spawn->position().x, lane.perfectZone->transform()->position().x);
  }
}

}  // namespace
