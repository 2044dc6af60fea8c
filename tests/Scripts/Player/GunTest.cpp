/*
 * Exercises the magazine, reload and pose of the avatar's gun, then the burst rhythm of a
 * townsperson's gun. Both work from the two-row gun table in GunTown and are driven by calling
 * Shot, whose result tells whether a shot left. Random draws are scripted, so a test has to queue
 * its numbers before the call that uses them.
 */
#include "Scripts/Player/GunForPlayer.h"

#include <gmock/gmock.h>

#include <vector>

#include "Scripts/AIBot/AllyGun.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Player/PlayerGun.h"
#include "tests/Scripts/Player/GunTown.h"

namespace {

using engine::LogLevel;
using engine::Vector3;
using gun_test::GunTown;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The avatar's gun with two models; the profile holds gun 0 unless a test equips another.
class GunForPlayerTest : public GunTown {
 protected:
  GunForPlayerTest() {
    engine::World::Batch batch(world());
    engine::GameObject* avatar = world().CreateObject("Avatar");
    holder = avatar->AddComponent<PlayerGun>();
    gun = GunPrefabs::ArmAvatar(engine.resources(), *avatar);
    gun->Guns.resize(2);
    gun->shot_points.resize(2);
    gun->projectilePrefabs.assign(2, pool.projectilePrefabs[0]);  // the town finds it in the registered catalogue
    gun->playerGun = holder;
    holder->gun = gun;
  }
  PlayerProfile& Profile() { return *GameManager::Instance()->PlayerProfile; }
  int Flying() { return static_cast<int>(world().FindAll<ProjectTile>().size()); }

  PlayerGun* holder = nullptr;
  GunForPlayer* gun = nullptr;
};

TEST_F(GunForPlayerTest, TheShotThatEmptiesTheMagazineStartsATwoSecondReloadDuringWhichNothingFires) {
  Frame();
  std::vector<bool> fired;
  // Gun 0 has 3 shots and a fire rate of 0, so three calls within one frame all fire and the
  // fourth meets an empty magazine.
  for (int i = 0; i < 4; ++i) fired.push_back(gun->Shot());
  EXPECT_THAT(fired, ElementsAre(true, true, true, false));
  EXPECT_TRUE(gun->IsReloading());
  Frames(110);
  EXPECT_FALSE(gun->Shot()) << "1.8 s into the reload";
  // The 110 frames so far are 1.83 s at 60 a second; 15 more make 2.08 s, just past the reload.
  Frames(15);
  EXPECT_FALSE(gun->IsReloading());
  EXPECT_EQ(gun->CurrentAmmo(), 3);
  EXPECT_TRUE(gun->Shot());
}

TEST_F(GunForPlayerTest, AGunChangeKeepsTheMagazineUnlessTheGunIsNew) {
  Frame();
  gun->Shot();
  Profile().SetIDGun(1);
  gun->EquipNewGun(true, false);
  EXPECT_EQ(gun->CurrentAmmo(), 2) << "what was left in the magazine";
  EXPECT_EQ(holder->GetState(), PlayerState::HoldGun);
  // As a new gun it starts with the 5 shots of gun 1's row instead of the 2 carried over.
  gun->EquipNewGun(true, true);
  EXPECT_EQ(gun->CurrentAmmo(), 5);
}

TEST_F(GunForPlayerTest, EmptyHandsHoldNoGunPose) {
  Frame();
  // The profile still holds gun 0, which gives no pose, while gun 1 in the test above gives
  // HoldGun.
  gun->EquipNewGun(true, true);
  EXPECT_EQ(holder->GetState(), PlayerState::None);
}

TEST_F(GunForPlayerTest, AGunIdBeyondTheTableFallsBackToGunZeroWithAWarning) {
  // Set before the first frame, so the gun already meets the bad id when it starts.
  Profile().SetIDGun(7);
  Frame();
  EXPECT_EQ(gun->CurrentGunId(), 0);
  EXPECT_THAT(log.Texts(LogLevel::Warning), ElementsAre("Gun: gun 7 is beyond its 2 guns; gun 0 is used"));
  EXPECT_TRUE(gun->Shot());
}

// A Shooting townsperson's gun aiming at a post 6 m ahead.
class AllyGunTest : public GunTown {
 protected:
  AllyGunTest() {
    Wall("Post", {0, 1, 12}, {1, 3, 1});
    ally = Townsperson({0, 0, 0});
    ally->gun = GunPrefabs::ArmTownsperson(engine.resources(), *ally->gameObject(), pool);
    ally->gun->Guns.resize(1);
    ally->gun->shot_points.resize(1);
    ally->SetTarget(world().Find("Post")->transform());
    Frames(2);  // its first tick has drawn its first chat time
  }
  // Seconds at which shots left while the gun is asked to fire every frame.
  std::vector<int> ShotsInTenths(int frames) {
    // Each frame lasts 0.1 s, so a frame number is a time in tenths: a gap of 40 is 4 s.
    std::vector<int> at;
    for (int frame = 1; frame <= frames; ++frame) {
      Frame(0.1);
      if (ally->gun->Shot()) at.push_back(frame);
    }
    return at;
  }
  Ally* ally = nullptr;
};

TEST_F(AllyGunTest, ATownspersonFiresBurstsOfThreeToFiveThenWaitsFourToFiveSeconds) {
  random->QueueInts({0});  // gun 0
  ally->gun->Initialize();
  random->QueueInts({3, 5});  // burst sizes; the pause is drawn among the effects' own draws
  const std::vector<int> shots = ShotsInTenths(60);
  ASSERT_GE(shots.size(), 4u);
  EXPECT_THAT(std::vector<int>(shots.begin(), shots.begin() + 3), ElementsAre(1, 2, 3));
  EXPECT_GE(shots[3] - shots[2], 40) << "at least four seconds between bursts";
  EXPECT_LE(shots[3] - shots[2], 51);
  // The second burst may start on frames 43 to 54, so three shots fit by frame 56, inside the 60
  // watched. Five were drawn for it, but gun 0's magazine holds 3.
  EXPECT_EQ(shots.size(), 6u) << "three of the next five before the magazine is out";
}

}  // namespace
