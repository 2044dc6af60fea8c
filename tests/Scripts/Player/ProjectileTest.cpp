/*
 * Fires single projectiles along the z axis and checks what stops them, whom they hurt and when
 * they vanish. Each test sets up a target, calls Fire with a start point, a rifle row and a
 * shooter or null, runs frames, then looks at the ProjectTile objects left and the impact effects.
 * A wall or a living townsperson removes the projectile at once, while a dead one only stops it.
 */
#include "Scripts/Player/VantrelProjectileScript.h"

#include <gmock/gmock.h>

#include "tests/Scripts/Player/GunTown.h"

namespace {

using engine::LogLevel;
using engine::Vector3;
using gun_test::GunTown;
using ::testing::IsEmpty;

class ProjectileTest : public GunTown {
 protected:
  // The impact effects in the town, where they show.
  std::vector<Vector3> Impacts() {
    // An effect that still has a parent is skipped; only one standing free in the world counts as
    // an impact.
    std::vector<Vector3> at;
    for (const engine::ParticleSystem* effect : world().FindAll<engine::ParticleSystem>())
      if (!effect->transform()->parent()) at.push_back(effect->transform()->position());
    return at;
  }
  const RawRifleData& Gun0() const { return rifles.rawRifleDatas[0]; }
};

TEST_F(ProjectileTest, AProjectileFasterThanAThinWallIsThickStopsAtItsNearSide) {
  Wall("Sheet", {0, 1, 6}, {4, 4, 0.02f});
  Fire({0, 1, 0}, Gun0(), nullptr);
  Frames(30);
  EXPECT_TRUE(world().FindAll<ProjectTile>().empty()) << "removed at its impact";
  const auto impacts = Impacts();
  ASSERT_EQ(impacts.size(), 1u);
  // The near face is at 6 - 0.02 / 2 = 5.99, so the effect is expected at 5.84.
  EXPECT_NEAR(impacts[0].z, 6.0f - 0.01f - 0.15f, 0.02f) << "the collide offset off the near face";
}

TEST_F(ProjectileTest, ATownspersonIsHitOnceForTheRowsDamageAndTheProjectileGoes) {
  Ally* target = Townsperson({0, 0, 8});
  engine::GameObject* shooter = world().CreateObject("Shooter");
  // Queued before the shot, because the draw is made when the hit lands.
  random->QueueValues({0.1f});  // it fights back
  Fire({0, 1, 0}, Gun0(), shooter);
  Frames(30);
  // One hit takes 20 down to 10; a second would leave 0.
  EXPECT_EQ(target->Allyhealth->CurrentHealth(), 10);
  EXPECT_EQ(target->GetTarget(), shooter->transform());
  EXPECT_TRUE(world().FindAll<ProjectTile>().empty());
  EXPECT_THAT(log.Texts(LogLevel::Warning), IsEmpty());
}

TEST_F(ProjectileTest, AProjectilePassesThroughItsOwnShooterAndStopsAtTheWallBehind) {
  Ally* shooter = Townsperson({0, 0, 2});
  Wall("Wall", {0, 1, 10}, {4, 4, 0.5f});
  // Starts 0.2 in front of the shooter's centre, so the projectile has to cross its body.
  Fire({0, 1, 1.8f}, Gun0(), shooter->gameObject());
  Frames(30);
  EXPECT_EQ(shooter->Allyhealth->CurrentHealth(), 20);
  ASSERT_EQ(Impacts().size(), 1u);
  EXPECT_NEAR(Impacts()[0].z, 9.75f - 0.15f, 0.05f);
}

TEST_F(ProjectileTest, ADeadTownspersonStopsAProjectileThatThenStaysItsFullLifetime) {
  Ally* dead = Townsperson({0, 0, 5});
  dead->TakeDamage(20, nullptr);
  Fire({0, 1, 0}, Gun0(), nullptr);
  Frames(60);
  ASSERT_EQ(world().FindAll<ProjectTile>().size(), 1u) << "not an impact surface: it stays where it stopped";
  EXPECT_LT(world().FindAll<ProjectTile>()[0]->transform()->position().z, 5.0f);
  EXPECT_EQ(dead->Allyhealth->CurrentHealth(), 0);
  // With the 60 frames already run this makes 480, eight seconds counted from the shot and not
  // from the stop.
  Frames(7 * 60);
  EXPECT_TRUE(world().FindAll<ProjectTile>().empty()) << "gone eight seconds after it was fired";
}

TEST_F(ProjectileTest, AProjectileThatHitsNothingIsGoneAfterEightSeconds) {
  Fire({0, 1, 0}, Gun0(), nullptr);
  Frames(7 * 60);
  EXPECT_EQ(world().FindAll<ProjectTile>().size(), 1u);
  Frames(61);
  EXPECT_TRUE(world().FindAll<ProjectTile>().empty());
  EXPECT_TRUE(Impacts().empty());
}

}  // namespace
