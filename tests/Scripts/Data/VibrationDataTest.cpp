/*
 * Checks that a vibration preset reaches the haptics player with its own values, and that nothing
 * is played when the switch is off, the preset is absent or no engine exists. The fixture supplies
 * an engine and a single preset; the plain tests at the end run without an engine and cover the
 * warning and the loading from JSON.
 */
#include "Scripts/Data/VibrationData.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/services/Haptics.h"
#include "tests/Scripts/Data/ShippedCatalogue.h"

namespace {

class VibrationDataTest : public ::testing::Test {
 protected:
  VibrationDataTest() { data.VibraUnits[VibraType::all] = VibraUnit{0.6f, 0.5f, 0.08f, "LightImpact", false, false}; }

  std::size_t Played() const { return engine::Haptics::Current().played().size(); }

  // The clock is declared before the engine because the engine is built from it.
  engine::ManualClock clock;
  engine::Engine engine{clock};
  VibrationData data;
};

TEST_F(VibrationDataTest, PresetPlaysAContinuousHapticWithItsFallback) {
  // Plays are counted relative to this value, so earlier entries in the player's list do not
  // matter.
  const std::size_t before = Played();
  data.SetVibra(VibraType::all);
  ASSERT_EQ(Played(), before + 1);
  const auto& played = engine::Haptics::Current().played().back();
  EXPECT_EQ(played.pattern, "continuous");
  EXPECT_FLOAT_EQ(played.intensity, 0.6f);
  EXPECT_FLOAT_EQ(played.sharpness, 0.5f);
  EXPECT_FLOAT_EQ(played.duration, 0.08f);
}

TEST_F(VibrationDataTest, NothingWhenSwitchedOffOrWithoutAPreset) {
  const std::size_t before = Played();
  // The fixture has no preset for win, so this plays nothing even while vibration is on.
  data.SetVibra(VibraType::win);
  // ChangeVibra flips the switch and returns the new state: false here, true on the second call.
  EXPECT_FALSE(data.ChangeVibra());
  data.SetVibra(VibraType::all);
  EXPECT_EQ(Played(), before);
  EXPECT_TRUE(data.ChangeVibra());
  data.SetVibra(VibraType::all);
  EXPECT_EQ(Played(), before + 1);
}

TEST(VibrationDataContentTest, WithoutAnEngineNothingIsPlayedAndItSaysSo) {
  engine::LogCapture log;
  VibrationData data;
  data.VibraUnits[VibraType::win] = VibraUnit{1, 1, 0.3f, "Success", false, false};
  data.SetVibra(VibraType::win);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "VibrationData: no haptics player; skipped"));
}

TEST(VibrationDataContentTest, ShippedPresetsHaveBothTypesAndStartActive) {
  engine::LogCapture log;
  const auto data = VibrationData::FromJson(ShippedCatalogue("vibration.json"));
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_TRUE(data.isActive);
  EXPECT_EQ(data.VibraUnits.size(), 2u);
  EXPECT_EQ(data.VibraUnits.at(VibraType::win).HapticTypes, "Success");
}

TEST(VibrationDataContentTest, PresetMissingAFieldIsLeftOutWithAWarning) {
  engine::LogCapture log;
  // The entry gives no duration, so it is dropped whole instead of being completed with a default.
  const auto data = VibrationData::FromJson(
      {{"VibraUnits", {{"all", {{"intensity", 1}, {"sharpness", 1}, {"HapticTypes", "Success"}}}}}});
  EXPECT_TRUE(data.VibraUnits.empty());
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "Vibration data: all is no VibraType with a full preset; left out"));
}

}  // namespace
