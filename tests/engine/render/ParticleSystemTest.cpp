// The particles an effect sends out, simulated frame by frame with no window.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;

class ParticleSystemTest : public enginetest::EngineTest {
 protected:
  static constexpr double kFrame = 1.0 / 16;

  engine::ParticleSystem* Effect(Vector3 at) {
    engine::GameObject* object = world().CreateObject("fx");
    object->transform()->SetPosition(at);
    auto* effect = object->AddComponent<engine::ParticleSystem>();
    effect->duration = 1.0f;
    effect->startLifetime = 0.5f;
    effect->rateOverTime = 16.0f;  // one a frame of 1/16 s
    effect->startSpeed = 2.0f;
    return effect;
  }
};

TEST_F(ParticleSystemTest, ParticlesLeaveTheEffectAtItsSpeedAndLiveTheirLifetime) {
  const Vector3 origin{1, 2, 3};
  engine::ParticleSystem* effect = Effect(origin);
  Frame(0.0);
  Frames(4, kFrame);
  ASSERT_EQ(effect->particles().size(), 4u);
  for (const engine::ParticleSystem::Particle& particle : effect->particles()) {
    EXPECT_NEAR(Vector3::Distance(particle.position, origin), particle.age * 2.0f, 1e-4f);
    EXPECT_LT(particle.age, 0.25f);
  }
  Frames(12, kFrame);  // 1 s: emission over, the last half second's particles alive
  EXPECT_FALSE(effect->isEmitting());
  EXPECT_EQ(effect->particles().size(), 8u);
  for (const engine::ParticleSystem::Particle& particle : effect->particles()) EXPECT_LT(particle.age, 0.5f);
  Frames(8, kFrame);
  EXPECT_TRUE(effect->particles().empty());
  EXPECT_TRUE(effect->isStopped());
}

TEST_F(ParticleSystemTest, AnyRateKeepsToTheMostParticlesASystemHolds) {
  const struct {
    float rate;
    std::size_t expected;
  } cases[] = {{5000.0f, engine::ParticleSystem::kMaxParticles},
               {1e9f, engine::ParticleSystem::kMaxParticles},  // past where a float counts in ones
               {-5.0f, 0},
               {std::nanf(""), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    engine::ParticleSystem* effect = Effect({0, 0, 0});
    effect->rateOverTime = c.rate;
    Frame(0.0);
    Frames(4, kFrame);
    EXPECT_EQ(effect->particles().size(), c.expected);
  }
}

TEST_F(ParticleSystemTest, TheSameSeedSendsTheSameParticlesAndClearLeavesNone) {
  const auto run = [&] {
    engine::Random::Seed(7);
    engine::ParticleSystem* effect = Effect({0, 0, 0});
    Frame(0.0);
    Frames(5, kFrame);
    std::vector<Vector3> positions;
    for (const engine::ParticleSystem::Particle& particle : effect->particles()) positions.push_back(particle.position);
    effect->Clear();
    EXPECT_TRUE(effect->particles().empty());
    return positions;
  };
  const std::vector<Vector3> first = run();
  ASSERT_EQ(first.size(), 5u);
  EXPECT_NE(first[0], first[1]) << "each particle goes its own way";
  EXPECT_EQ(run(), first);
}

}  // namespace

// The first particle is sent out in the first frame after Play and lives 0.5 s (8 frames).
TEST_F(ParticleSystemTest, TheFirstParticleOfEachPlayIsReportedOnceWhenItsLifetimeEnds) {
  engine::ParticleSystem* effect = Effect({0, 0, 0});
  int reported = 0;
  effect->onFirstParticleFinished.AddListener([&] { ++reported; });
  Frame(0.0);
  Frames(8, kFrame);
  EXPECT_EQ(reported, 0);
  Frame(kFrame);
  EXPECT_EQ(reported, 1);
  Frames(30, kFrame);  // the rest of the run and its end say nothing more
  EXPECT_EQ(reported, 1);
  effect->Play();
  Frames(9, kFrame);
  EXPECT_EQ(reported, 2);
  effect->Play();
  Frame(kFrame);
  effect->Clear();  // nothing is left to finish
  Frames(20, kFrame);
  EXPECT_EQ(reported, 2);
}
