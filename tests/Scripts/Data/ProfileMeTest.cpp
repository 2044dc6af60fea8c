/*
 * Checks the statistics and the flag and zodiac choice that ProfileMe keeps in the settings store.
 * Its constructor reads the store and Save writes it back without flushing, so the tests prepare
 * the store first, construct the object and then compare fields, stored values or warnings. Stored
 * values that are not usable must read as zero or as no choice, and the counters must not
 * overflow.
 */
#include "Scripts/Data/ProfileMe.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "engine/log/LogCapture.h"
#include "engine/store/MemorySettingsStore.h"

namespace {

class ProfileMeTest : public ::testing::Test {
 protected:
  // ProfileMe reads the current store while it is constructed, so the store has to be in place
  // before a test body creates one.
  ProfileMeTest() { engine::SettingsStore::SetCurrent(&store); }
  ~ProfileMeTest() override { engine::SettingsStore::SetCurrent(nullptr); }

  engine::MemorySettingsStore store;
};

TEST_F(ProfileMeTest, FreshStoreSavesZerosAndNoneAs255WithoutFlushing) {
  ProfileMe me;
  me.Save();

  using Value = engine::MemorySettingsStore::Value;
  const std::map<std::string, Value> expected{
      {"GarbageRemove", 0}, {"ChestOpened", 0}, {"DistanceMove", 0.0f}, {"JobDone", 0},
      {"Time", 0.0f},       {"FlagType", 255},  {"ZodiacType", 255}};
  EXPECT_EQ(store.Values(), expected);
  // Save only sets the values. Flushing is left to the caller, which lets a larger save flush once
  // for everything.
  EXPECT_EQ(store.FlushCount(), 0);
}

TEST_F(ProfileMeTest, SavedStatisticsLoadBack) {
  ProfileMe me;
  me.IncreaseGarbage();
  me.IncreaseChest();
  me.IncreaseChest();
  me.IncreaseJobDone();
  // Distance and time go through the store as floats. 12.5 and 3600.25 fit a float exactly, so the
  // exact comparison after loading holds.
  me.IncreaseDistance(12.5);
  me.time = 3600.25;
  me.flagTypeUsing = FlagType::Zimbabwe;
  me.zodiacTypeUsing = ZodiacType::Pisces;
  me.Save();

  const ProfileMe loaded;
  EXPECT_EQ(loaded.GarbageRemove, 1);
  EXPECT_EQ(loaded.ChestOpened, 2);
  EXPECT_EQ(loaded.JobDone, 1);
  EXPECT_DOUBLE_EQ(loaded.DistanceMove, 12.5);
  EXPECT_DOUBLE_EQ(loaded.time, 3600.25);
  EXPECT_EQ(loaded.flagTypeUsing, FlagType::Zimbabwe);
  EXPECT_EQ(loaded.zodiacTypeUsing, ZodiacType::Pisces);
  EXPECT_EQ(store.GetInt("FlagType"), 190);
}

// Raw stored numbers and what they should read as, where 255 means no choice. Both -1 and 255 give
// that quietly; other values outside the enum give it with one warning per field, so a row with
// two bad fields expects 2.
struct StoredChoice {
  const char* name;
  int flag;
  int zodiac;
  int expectedFlag;
  int expectedZodiac;
  int warnings;
};

class ProfileMeChoiceTest : public ProfileMeTest, public ::testing::WithParamInterface<StoredChoice> {};

// 300 and 268 would wrap to a real flag or sign if only truncated to 8 bits.
INSTANTIATE_TEST_SUITE_P(
    StoredForms, ProfileMeChoiceTest,
    ::testing::Values(StoredChoice{"NeverChosen", -1, -1, 255, 255, 0},
                      StoredChoice{"SavedAsNone", 255, 255, 255, 255, 0},
                      StoredChoice{"Chosen", 37, 5, 37, 5, 0},
                      StoredChoice{"JustPastTheEnd", 191, 12, 255, 255, 2},
                      StoredChoice{"WrapsIntoRange", 300, 268, 255, 255, 2},
                      StoredChoice{"Negative", -7, -200, 255, 255, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ProfileMeChoiceTest, ReadsAsTheChoiceOrNone) {
  store.SetInt("FlagType", GetParam().flag);
  store.SetInt("ZodiacType", GetParam().zodiac);
  // The capture starts before the constructor runs, because that is where the warnings are raised.
  engine::LogCapture log;

  const ProfileMe me;

  EXPECT_EQ(static_cast<int>(me.flagTypeUsing), GetParam().expectedFlag);
  EXPECT_EQ(static_cast<int>(me.zodiacTypeUsing), GetParam().expectedZodiac);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), GetParam().warnings);
}

TEST_F(ProfileMeTest, CorruptAmountsReadAsZeroWithAWarning) {
  // NaN needs its own case: every ordering comparison with it is false, so a plain test for below
  // zero would let it through.
  store.SetFloat("DistanceMove", std::numeric_limits<float>::quiet_NaN());
  store.SetFloat("Time", -5.0f);
  engine::LogCapture log;

  const ProfileMe me;

  EXPECT_EQ(me.DistanceMove, 0.0);
  EXPECT_EQ(me.time, 0.0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Time: stored -5 is not a valid amount; reading it as 0"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(ProfileMeTest, DistanceKeepsGrowingPastFloatPrecision) {
  ProfileMe me;
  me.DistanceMove = 16777216.0;  // 2^24: a float sum would stop moving here
  for (int step = 0; step < 10; ++step) me.IncreaseDistance(0.5);
  // Ten steps of 0.5 add 5. Floats at this size are 2 apart, so each single step would be rounded
  // away.
  EXPECT_DOUBLE_EQ(me.DistanceMove, 16777221.0);
}

TEST_F(ProfileMeTest, CountersStopAtTheLimit) {
  ProfileMe me;
  // Incrementing an int at its maximum would be undefined behaviour, so each counter has to stay
  // where it is.
  me.GarbageRemove = me.ChestOpened = me.JobDone = std::numeric_limits<int>::max();
  me.IncreaseGarbage();
  me.IncreaseChest();
  me.IncreaseJobDone();
  EXPECT_EQ(me.GarbageRemove, std::numeric_limits<int>::max());
  EXPECT_EQ(me.ChestOpened, std::numeric_limits<int>::max());
  EXPECT_EQ(me.JobDone, std::numeric_limits<int>::max());
}

}  // namespace
