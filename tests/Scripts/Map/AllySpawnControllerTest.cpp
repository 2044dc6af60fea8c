/*
 * Checks when the spawner puts allies into the town around the player and when it takes them away:
 * the distance to a spawn point, the limit on their number, the countdown for those left behind,
 * and the player's contacts. Tests add spawn points or contacts, move the player, run frames at 60
 * to the second and then inspect the map's list of active allies.
 */
#include "Scripts/Map/AllySpawnController.h"

#include <gmock/gmock.h>

#include <string>

#include "Scripts/Data/PlayerProfile.h"
#include "tests/Scripts/AIBot/AllyTown.h"

namespace {

using ally_test::AllyTown;
using engine::LogLevel;
using engine::Vector3;
using ::testing::ElementsAre;

// A spawner on the hub, with spawn points as the test lays them out.
class AllySpawnControllerTest : public AllyTown {
 protected:
  AllySpawnControllerTest() { spawner = map->gameObject()->AddComponent<AllySpawnController>(); }

  engine::Transform* Point(Vector3 at) {
    engine::Transform* point = world().CreateObject("Spawn" + std::to_string(spawner->spawnPoints.size()))->transform();
    point->SetPosition(at);
    // The list's size also numbers the next point's name, so the point is added only after its
    // object has been created.
    spawner->spawnPoints.emplace_back(point);
    return point;
  }

  // Companions of standing allies come on top of the limit; these are the spawner's own and the contacts.
  int Counted(bool (*kind)(const Ally&)) const {
    // Handles in the list can be empty, so each is tested before the filter is asked about it.
    int count = 0;
    for (const auto& ally : map->activeAllies)
      if (ally && kind(*ally)) ++count;
    return count;
  }
  static bool FromAPoint(const Ally& ally) { return ally.GetOriginSpawnPoint() != nullptr; }
  static bool AContact(const Ally& ally) { return ally.IsContactAlly(); }

  AllySpawnController* spawner = nullptr;
};

TEST_F(AllySpawnControllerTest, APointWithinTwentyMetresIsUsedAndOneBeyondIsNot) {
  Point({19, 0, 0});
  Point({-21, 0, 0});
  Frame();
  ASSERT_EQ(map->activeAllies.size(), 1u);
  // The tolerance leaves room for a small shift from the point during the frame.
  EXPECT_NEAR(map->activeAllies[0]->transform()->position().x, 19.0f, 0.2f);
  Frames(30);
  EXPECT_EQ(map->activeAllies.size(), 1u) << "an occupied point spawns no second ally";
}

TEST_F(AllySpawnControllerTest, NoMoreThanTenAlliesAreOutAtOnce) {
  // The points run from x -6 to 5 at z 5, less than 8 m from the player, so distance excludes none
  // of the 12 and only the limit can hold the count at 10.
  for (int i = 0; i < 12; ++i) Point({static_cast<float>(i) - 6.0f, 0, 5});
  Frames(30);
  EXPECT_EQ(Counted(FromAPoint), 10);
}

TEST_F(AllySpawnControllerTest, AnAllyLeftBeyondTwentyFiveMetresGoesBackAfterThreeSecondsUnlessThePlayerReturns) {
  Point({0, 0, 2});
  spawner->maxBots = 1;
  Frame();
  ASSERT_EQ(map->activeAllies.size(), 1u);
  Ally* ally = map->activeAllies[0].Get();
  // The ally's point is at z 2, so the player is now 28 m away, beyond the 25.
  player->transform()->SetPosition({0, 0, -26});
  Frames(120);  // two seconds away
  player->transform()->SetPosition({0, 0, 0});
  Frame();
  player->transform()->SetPosition({0, 0, -26});
  // Without a restart the two absences would add up to 4.5 seconds and the ally would already be
  // gone.
  Frames(150);  // two and a half seconds: the countdown started again
  EXPECT_TRUE(ally->gameObject()->activeSelf());
  // 150 and 60 frames make 3.5 seconds since the countdown restarted.
  Frames(60);
  EXPECT_FALSE(ally->gameObject()->activeSelf()) << "three seconds after it started again";
  EXPECT_TRUE(map->activeAllies.empty() || map->activeAllies[0].Get() != ally);
}

TEST_F(AllySpawnControllerTest, ContactsAreBroughtBackUpToTheLimitAndTheFirstLeftOutIsNamed) {
  PlayerProfile& profile = *GameManager::Instance()->PlayerProfile;
  for (int i = 1; i <= 12; ++i) profile.AddContact("Friend" + std::to_string(i), "VN", nullptr);
  // Without spawn points no other allies compete for the ten places, so the contacts alone fill
  // them.
  spawner->spawnPoints.clear();
  Frame();
  EXPECT_EQ(Counted(AContact), 10);
  // Friend12 is left out as well, but the list must hold exactly one warning, the one for
  // Friend11.
  EXPECT_THAT(log.Texts(LogLevel::Warning), ElementsAre("Cannot spawn contact Friend11: Max bots limit (10) reached."));
  EXPECT_EQ(map->activeAllies[0]->textName->text, "Friend1");
  EXPECT_TRUE(map->activeAllies[0]->IsContactAlly());
  // 80 m away for five seconds is past both the distance and the delay that send an ordinary ally
  // back.
  player->transform()->SetPosition({0, 0, -80});
  Frames(300);
  EXPECT_EQ(Counted(AContact), 10) << "contacts are never sent back for being far";
}

}  // namespace
