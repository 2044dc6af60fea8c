/*
 * Covers the player's tuning numbers and movement states. GetPlayerConfig hands out one shared
 * record by reference and resets its states on the way, while FromJson fills the numbers and warns
 * about those it cannot read. The log capture must exist before FromJson runs, or its warnings
 * would be missed.
 */
#include "Scripts/Data/PlayerDataConfig.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "tests/Scripts/Data/ShippedCatalogue.h"

namespace {

TEST(PlayerDataConfigTest, GetPlayerConfigResetsStatesOnTheSharedRecord) {
  PlayerDataConfig data;
  PlayerConfig& held = data.GetPlayerConfig();
  // States and tuning are both changed because only the states may be reset: Double goes back to
  // Single, but speed stays 4.
  held.jumpState = JumpState::Double;
  held.stateMove = StateMove::ClimbRongRoc;
  held.speed = 4.0f;

  PlayerConfig& again = data.GetPlayerConfig();

  EXPECT_EQ(&again, &held);
  EXPECT_EQ(again.jumpState, JumpState::Single);
  EXPECT_EQ(again.stateMove, StateMove::Move);
  EXPECT_EQ(again.speed, 4.0f);
}

TEST(PlayerDataConfigTest, ShippedTuningIsComplete) {
  engine::LogCapture log;
  const auto data = PlayerDataConfig::FromJson(ShippedCatalogue("player_config.json"));
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_GT(data.playerConfig.speed, 0.0f);
  EXPECT_GT(data.playerConfig.jumpForce, 0.0f);
  EXPECT_GT(data.playerConfig.scale.y, 0.0f);
}

TEST(PlayerDataConfigTest, MissingNumbersKeepDefaultsWithWarnings) {
  engine::LogCapture log;
  // Here speed is present as text and stepSmooth is absent; both warn, while jumpForce still
  // arrives as 6.
  const auto data = PlayerDataConfig::FromJson({{"scale", {{"x", 1}, {"y", 1}, {"z", 1}}},
                                                {"speed", "fast"},
                                                {"upSpeed", 1},
                                                {"jumpForce", 6},
                                                {"climbSpeed", 2},
                                                {"stepHeight", 0.3}});
  EXPECT_EQ(data.playerConfig.speed, 0.0f);
  EXPECT_EQ(data.playerConfig.jumpForce, 6.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Player config: speed missing or not a number"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Player config: stepSmooth missing or not a number"));
}

}  // namespace
