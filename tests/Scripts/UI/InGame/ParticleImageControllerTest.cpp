/*
 * Plays the HUD's particle bursts and checks when each one reports its completion, also when
 * bursts overlap or their effect is gone. The last test goes through a player profile instead,
 * whose gold and gem changes reach the bursts and counters by way of the HUD.
 */
#include "Scripts/UI/InGame/ParticleImageController.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Scripts/Data/PlayerProfile.h"
#include "tests/Scripts/Data/ProfileTables.h"
#include "tests/Scripts/UI/InGame/HudFixture.h"

namespace {

using ::testing::ElementsAre;

// The HUD's bursts: an effect sends its first particle out about 0.03 s after
// it is played, and that particle lives 0.6 s.
class ParticleImageControllerTest : public hudtest::HudFixture {
 protected:
  ParticleImageController& bursts() { return *ParticleImageController::Instance(); }
  engine::ParticleSystem& Effect(const std::string& name) {
    return *Object(name).GetComponent<engine::ParticleSystem>();
  }
  ParticleImageController::Callback Note(const std::string& what) {
    // The text is copied into the callback, which runs long after Note has returned.
    return [this, what] { completed.push_back(what); };
  }

  std::vector<std::string> completed;
};

TEST_F(ParticleImageControllerTest, ABurstCompletesHalfASecondAfterItsFirstParticleAndLeavesNoListener) {
  bursts().PlayGemEffect(Note("gem"));
  EXPECT_TRUE(Effect("GemEffect").isPlaying());
  // Completion is due at about 0.03 + 0.6 + 0.5 = 1.13 s, so nothing may have come at 1.08 s, and
  // it must have come at 1.18 s.
  Run(1.08);
  EXPECT_TRUE(completed.empty());
  Run(0.1);
  EXPECT_THAT(completed, ElementsAre("gem"));
  EXPECT_EQ(Effect("GemEffect").onFirstParticleFinished.ListenerCount(), 0);
}

TEST_F(ParticleImageControllerTest, ALaterBurstOfTheSameEffectKeepsItsOwnCompletion) {
  bursts().PlayCashEffect(Note("first"));
  Run(0.8);  // the first burst's particle is done; its completion is due at about 1.13 s
  bursts().PlayCashEffect(Note("second"));
  // The clock now stands at 1.3 s, past the first completion but short of the second, due at about
  // 0.8 + 1.13 = 1.93 s.
  Run(0.5);
  EXPECT_THAT(completed, ElementsAre("first"));
  Run(1.0);
  EXPECT_THAT(completed, ElementsAre("first", "second"));
  EXPECT_EQ(Effect("CashEffect").onFirstParticleFinished.ListenerCount(), 0);
}

TEST_F(ParticleImageControllerTest, BurstsOverlappingOnOneEffectEachComplete) {
  bursts().PlayCupEffect(Note("a"));
  Run(0.2);
  bursts().PlayCupEffect(Note("b"));
  // A burst without a callback is allowed and adds nothing to the list.
  bursts().PlayCupEffect(nullptr);
  Run(1.5);
  EXPECT_THAT(completed, ElementsAre("a", "b"));
}

TEST_F(ParticleImageControllerTest, AMissingEffectSkipsTheBurstButNotItsCompletion) {
  world().Destroy(&Object("GemEffect"));
  Frame(kFrame);
  bursts().PlayGemEffect(Note("gem"));
  // The clock has not moved since the call, so the completion ran at once.
  EXPECT_THAT(completed, ElementsAre("gem"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ParticleImageController: no gem effect; the burst is skipped"));
}

TEST_F(ParticleImageControllerTest, AGainBurstsAndCountsUpAndASpendCountsDownWithNoBurst) {
  RawHouseData houses = MakeHouseTable({});
  PlayerProfile profile(&houses);
  profile.Load();
  profile.ChangeGold(500);
  EXPECT_TRUE(Effect("CashEffect").isPlaying());
  Run(2.0);
  EXPECT_EQ(TextOf("GoldText"), "500");
  // The gain's burst is cleared away first, so an effect found playing afterwards would come from
  // the spend.
  Effect("CashEffect").Clear();
  profile.ChangeGold(-200);
  EXPECT_FALSE(Effect("CashEffect").isPlaying());
  Run(1.2);
  // After 1.2 s the count is still on its way from 500 down to 300.
  const int midway = panel->goldCounter().shown();
  EXPECT_LT(midway, 500);
  EXPECT_GT(midway, 300);
  Run(0.8);
  EXPECT_EQ(TextOf("GoldText"), "300");
  profile.ChangeGem(3);
  EXPECT_TRUE(Effect("GemEffect").isPlaying());
}

}  // namespace
