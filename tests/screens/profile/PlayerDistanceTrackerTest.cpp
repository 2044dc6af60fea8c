/*
 * Checks how the avatar's movement is added to the distance in the player's statistics. Each test
 * places the avatar by hand, runs a frame so the tracker sees the new position, and reads the
 * total through the game manager's profile.
 */
#include "screens/profile/PlayerDistanceTracker.h"

#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Data/ProfileMe.h"
#include "Scripts/GameManger/GameManager.h"
#include "engine/store/MemorySettingsStore.h"
#include "support/EngineFixture.h"

namespace {

class PlayerDistanceTrackerTest : public enginetest::EngineTest {
 protected:
  PlayerDistanceTrackerTest() {
    engine::SettingsStore::SetCurrent(&store);
    engine::World::Batch batch(world());
    world().CreateObject("GameManager")->AddComponent<GameManager>();
    avatar = world().CreateObject("Player");
    // The avatar is placed before the tracker is added, so the way from the origin to its start is
    // not counted.
    avatar->transform()->SetPosition({1, 0, 1});
    avatar->AddComponent<PlayerDistanceTracker>();
  }
  ~PlayerDistanceTrackerTest() override { engine::SettingsStore::SetCurrent(nullptr); }

  double Distance() const { return GameManager::Instance()->PlayerProfile->ProfileMe->DistanceMove; }

  engine::MemorySettingsStore store;
  engine::GameObject* avatar = nullptr;
};

TEST_F(PlayerDistanceTrackerTest, EveryMoveCountsInStraightLinesFromWhereTheAvatarStarted) {
  Frame(0.02);
  EXPECT_EQ(Distance(), 0.0) << "the start is where it stands";
  // Three metres along x and four up make a straight line of 5; the drop of 4 further down brings
  // the total to 9.
  avatar->transform()->SetPosition({4, 4, 1});  // a teleport up and along
  Frame(0.02);
  EXPECT_NEAR(Distance(), 5.0, 1e-5);
  Frame(0.02);
  EXPECT_NEAR(Distance(), 5.0, 1e-5) << "standing still adds nothing";
  avatar->transform()->SetPosition({4, 0, 1});
  Frame(0.02);
  EXPECT_NEAR(Distance(), 9.0, 1e-5) << "a fall counts";
}

// A body resting on the ground sinks and rises by millionths of a metre; a
// first start used to store that as a distance walked.
TEST_F(PlayerDistanceTrackerTest, SettlingOnTheGroundIsNoMoveButACreepAddsUp) {
  Frame(0.02);
  for (int step = 0; step < 10; ++step) {
    // The height alternates between -3e-6 and 0, and the tenth step ends on 0, so the creep below
    // starts from the original place.
    avatar->transform()->SetPosition({1, step % 2 == 0 ? -3e-6f : 0.0f, 1});
    Frame(0.02);
  }
  EXPECT_EQ(Distance(), 0.0);
  for (int step = 1; step <= 10; ++step) {
    // Ten steps of 6e-5 make 6e-4. A tracker that dropped small steps and moved its reference
    // point each time would lose a slow walk altogether.
    avatar->transform()->SetPosition({1.0f + step * 6e-5f, 0, 1});
    Frame(0.02);
  }
  EXPECT_NEAR(Distance(), 6e-4, 1e-5) << "steps below the settling add up once they pass it";
}

}  // namespace
