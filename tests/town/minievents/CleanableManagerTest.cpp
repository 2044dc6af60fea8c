/*
 * Runs a CleanableManager frame by frame and checks when pick-ups spawn, how a tap clears them and
 * what they pay. The usual path is to set the weather and the reward rows, add a manager whose
 * countdown has run out, run a frame so a pick-up spawns, walk the avatar into its zone, tap it
 * and run 40 frames while it shrinks and goes back to the pool. Points, templates and rewards draw
 * from one scripted random source, so queued numbers must stand in the order they are drawn.
 * Setting time to 0 makes the next spawn due at once.
 */
#include "town/minievents/CleanableManager.h"

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/town/minievents/MiniEventFixture.h"
#include "town/minievents/Trash.h"

namespace {

using engine::LogLevel;

class CleanableManagerTest : public MiniEventFixture {
 protected:
  // at() throws on an empty list, so a test that asks before anything has spawned fails here
  // instead of reading past the end.
  Cleanable* First(const CleanableManager& manager) { return manager.current().at(0).Get(); }
  // The avatar walks into the pick-up's zone.
  void Approach(Cleanable& pickup) {
    // The trigger is called by hand, so the avatar's body need not move or overlap the zone.
    pickup.OnTriggerEnter(Avatar());
    Frame();
  }
};

struct WeatherCase {
  const char* name;
  CleanableKind kind;
  WeatherType weather;
  // Also compared with the size of the current list, so the counter and the list must agree.
  int alive;
};

class CleanableWeatherTest : public CleanableManagerTest, public ::testing::WithParamInterface<WeatherCase> {};

TEST_P(CleanableWeatherTest, APickUpAppearsOnlyInItsWeather) {
  SetWeather(GetParam().weather);
  CleanableManager* manager = AddManager(GetParam().kind);
  Frames(3);
  EXPECT_EQ(manager->count(), GetParam().alive);
  EXPECT_EQ(manager->current().size(), static_cast<std::size_t>(GetParam().alive));
}

// The lambda turns each name into the test's suffix, so names must be unique within the suite and
// hold only characters that are valid in a test name.
INSTANTIATE_TEST_SUITE_P(Kinds, CleanableWeatherTest,
                         ::testing::Values(WeatherCase{"LitterInSun", CleanableKind::Litter, WeatherType::Sun, 1},
                                           WeatherCase{"SnowInSun", CleanableKind::Snow, WeatherType::Sun, 0},
                                           WeatherCase{"SnowInRain", CleanableKind::Snow, WeatherType::Rain, 0},
                                           WeatherCase{"SnowInSnow", CleanableKind::Snow, WeatherType::Snow, 1},
                                           WeatherCase{"WaterInSnow", CleanableKind::Water, WeatherType::Snow, 0},
                                           WeatherCase{"WaterInRain", CleanableKind::Water, WeatherType::Rain, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CleanableManagerTest, SnowComesInTheFirstFrameOfSnowAfterTheCountdownRanOut) {
  CleanableManager* manager = AddManager(CleanableKind::Snow);
  Frames(120);
  EXPECT_EQ(manager->count(), 0);
  // The countdown keeps running below zero while the weather is wrong; it is neither stopped at 0
  // nor restarted by a spawn that could not happen.
  EXPECT_LT(manager->time, -1.0f);
  SetWeather(WeatherType::Snow);
  Frame();
  EXPECT_EQ(manager->count(), 1);
  // The spawn sets the countdown to the full 10 s. Adding the interval to the overdue time would
  // leave less than 9 s here.
  EXPECT_FLOAT_EQ(manager->time, manager->timeInterval);
}

// The weather decides only whether a puddle may appear. Once it is there, a change to sun neither
// removes it nor stops it paying the default row's 20 gold.
TEST_F(CleanableManagerTest, APuddleStaysWhenTheRainStopsAndCanStillBeCleared) {
  SetWeather(WeatherType::Rain);
  CleanableManager* manager = AddManager(CleanableKind::Water);
  Frame();
  SetWeather(WeatherType::Sun);
  Cleanable* puddle = First(*manager);
  Approach(*puddle);
  TapAt(puddle->transform()->position());
  // Long enough for the shrink to end, yet inside the 10 s interval, so no new pick-up has raised
  // the count again.
  Frames(40);
  EXPECT_EQ(manager->count(), 0);
  EXPECT_EQ(Profile().Gold, 20);
  EXPECT_THAT(log.Texts(LogLevel::Info), ::testing::Contains("[water] +20 Cash"));
}

TEST_F(CleanableManagerTest, SnowWithoutAWeatherIsWarnedAboutAndNeverSpawns) {
  CleanableManager* manager = AddManager(CleanableKind::Snow);
  manager->weather = nullptr;
  Frames(3);
  EXPECT_EQ(manager->count(), 0);
  // Three frames leave exactly one line, so the warning is not repeated while the weather stays
  // unset.
  EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"SnowManager: no weather set; nothing spawns"});
}

// The cap is tested before the new one is counted; a full town still spends an interval.
TEST_F(CleanableManagerTest, UpToMaxPlusOneAreAliveAndAFullTownWaitsAFullInterval) {
  CleanableManager* manager = AddManager(CleanableKind::Litter, 3);
  manager->points->warnWhenFull = true;
  manager->max = 2;
  // With max at 2, the attempts at about 0, 10 and 20 s find 0, 1 and 2 alive and spawn; the one
  // at 30 s finds 3 and is refused. The ten spare frames carry the run past that last attempt.
  Frames(3 * 600 + 10, 1.0 / 60.0);  // three intervals of 10 s
  EXPECT_EQ(manager->count(), 3);
  // All three points are taken by now and warnWhenFull is on, so silence shows that the cap stops
  // an attempt before a free point is looked for.
  EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
  // With room under the cap again, the lack of a free point is what stops the next attempt.
  manager->max = 5;
  Frames(300);
  EXPECT_EQ(manager->count(), 3);
  EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"Không còn vị trí trống để spawn!"});
  // The failed attempt restarted the countdown; otherwise it would be tried, and warned about,
  // again in the next frame.
  EXPECT_GT(manager->time, 0.0f);
}

TEST_F(CleanableManagerTest, TakenPointsAreSkippedAndEachSpawnDrawsAPointAndATemplate) {
  CleanableManager* manager = AddManager(CleanableKind::Litter, 3);
  // The first 1 picks the point at x = 10. That point is then taken, leaving those at 0 and 20, so
  // the second 1 picks x = 20. Both template draws are 0.
  random->QueueInts({1, 0, 1, 0});  // the point, then the template
  Frame();
  manager->time = 0.0f;
  Frame();
  ASSERT_EQ(manager->count(), 2);
  EXPECT_EQ(manager->current()[0]->transform()->position(), engine::Vector3(10, 0, 0));
  EXPECT_EQ(manager->current()[1]->transform()->position(), engine::Vector3(20, 0, 0));
  EXPECT_TRUE(random->Drained());
}

// There is a single point, so the later spawn also shows that the failed one did not keep it
// taken.
TEST_F(CleanableManagerTest, APoolWithoutATemplateCountsNothingAndTheNextSpawnStillComes) {
  CleanableManager* manager = AddManager(CleanableKind::Litter);
  const std::vector<engine::Handle<Trash>> templates = pool.trashs;
  pool.trashs.clear();
  Frame();
  EXPECT_EQ(manager->count(), 0);
  EXPECT_TRUE(manager->current().empty());
  pool.trashs = templates;
  manager->time = 0.0f;
  Frame();
  EXPECT_EQ(manager->count(), 1);
}

TEST_F(CleanableManagerTest, LitterSpawnsTurnedAndScaledForItsModel) {
  CleanableManager* manager = AddManager(CleanableKind::Litter);
  Frame();
  const Cleanable* litter = First(*manager);
  EXPECT_EQ(litter->transform()->localScale(), engine::Vector3::One() * 25.0f);
  EXPECT_FALSE(litter->arrow->activeSelf());
  EXPECT_NEAR(litter->arrow->transform()->position().y, 1.6f, 0.01f);  // its own z is up
}

// One round of taps on a litter pile: where the avatar stands, where the taps land, and the gold
// and garbage count expected afterwards.
struct TapCase {
  const char* name;
  bool nearby;
  bool onThePickUp;
  int taps;
  int gold;
  int garbage;
};

class CleanableTapTest : public CleanableManagerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(CleanableTapTest, OnlyATapOnThePickUpFromInsideItsZonePaysAndOnlyOnce) {
  CleanableManager* manager = AddManager(CleanableKind::Litter);
  Frame();
  Cleanable* litter = First(*manager);
  if (GetParam().nearby) Approach(*litter);
  // A miss is aimed 3 m along x from the pile, while the avatar still counts as inside the zone.
  const engine::Vector3 aim =
      litter->transform()->position() + (GetParam().onThePickUp ? engine::Vector3{} : engine::Vector3{3, 0, 0});
  // A tap takes two frames, so the second one starts while the pile is still shrinking and must
  // not pay another 20 gold.
  for (int i = 0; i < GetParam().taps; ++i) TapAt(aim);
  Frames(40);
  EXPECT_EQ(Profile().Gold, GetParam().gold);
  EXPECT_EQ(Profile().ProfileMe->GarbageRemove, GetParam().garbage);
  EXPECT_EQ(manager->count(), 1 - GetParam().garbage);
  // A cleared pile is switched off and not destroyed, which is why the pointer can still be read
  // here.
  EXPECT_EQ(litter->gameObject()->activeSelf(), GetParam().garbage == 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, CleanableTapTest,
                         ::testing::Values(TapCase{"FromOutsideTheZone", false, true, 1, 0, 0},
                                           TapCase{"BesideThePickUp", true, false, 1, 0, 0},
                                           TapCase{"OnThePickUp", true, true, 1, 20, 1},
                                           TapCase{"TwiceDuringTheShrink", true, true, 2, 20, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RewardCase {
  const char* name;
  std::vector<RawTrashReward> rows;
  // The number the reward draw receives, compared with the rows' weights in table order.
  int roll;
  int gold;
  int gems;
  std::vector<std::string> warnings;
};

class CleanableRewardTest : public CleanableManagerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(CleanableRewardTest, AClearedPileDrawsItsRewardByWeight) {
  trashRewards.rawTrashRewards = GetParam().rows;
  SetWeather(WeatherType::Snow);
  CleanableManager* manager = AddManager(CleanableKind::Snow);
  // Snow draws no template, so the reward roll follows directly after the point; a template number
  // in between would be taken as the roll.
  random->QueueInts({0, GetParam().roll});  // the point, then the reward
  Frame();
  Cleanable* pile = First(*manager);
  Approach(*pile);
  TapAt(pile->transform()->position());
  Frames(40);
  EXPECT_EQ(manager->count(), 0);
  EXPECT_EQ(Profile().Gold, GetParam().gold);
  EXPECT_EQ(Profile().Gem, GetParam().gems);
  EXPECT_EQ(Warnings(), GetParam().warnings);
}

// Each row ends with its amount and its weight. With weights of 50 and 50, a roll of 49 falls in
// the first row and pays 20 gold, while 50 is the first roll of the second row and pays 3 gems.
const std::vector<RawTrashReward> kMixed{{1, RewardCollectType::Cash, 20, 50}, {2, RewardCollectType::Diamond, 3, 50}};

INSTANTIATE_TEST_SUITE_P(
    Draws, CleanableRewardTest,
    ::testing::Values(RewardCase{"TheFirstRowBelowItsWeight", kMixed, 49, 20, 0, {}},
                      RewardCase{"TheSecondRowFromItsWeightOn", kMixed, 50, 0, 3, {}},
                      RewardCase{"ABothRowPaysNothing", {{1, RewardCollectType::Both, 5, 1}}, 0, 0, 0, {}},
                      RewardCase{"OnlyZeroWeightsPayNothingWithOneWarning",
                                 {{1, RewardCollectType::Cash, 20, 0}, {2, RewardCollectType::Diamond, 3, 0}},
                                 0,
                                 0,
                                 0,
                                 {"[TRASH REWARD] Không có reward nào được chọn!"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CleanableManagerTest, SnowSaysWhatItPaid) {
  // The only row has all the weight, so the result does not hang on a queued roll.
  trashRewards.rawTrashRewards = {{1, RewardCollectType::Diamond, 3, 1}};
  SetWeather(WeatherType::Snow);
  CleanableManager* manager = AddManager(CleanableKind::Snow);
  Frame();
  Cleanable* pile = First(*manager);
  Approach(*pile);
  TapAt(pile->transform()->position());
  Frames(40);
  EXPECT_THAT(log.Texts(LogLevel::Info), ::testing::Contains("[snow] +3 Diamond"));
  // Clearing snow pays but leaves the garbage count alone, unlike litter, which adds 1.
  EXPECT_EQ(Profile().ProfileMe->GarbageRemove, 0);
}

// A pile goes back to the pool with the avatar beside it, its arrow still bobbing.
TEST_F(CleanableManagerTest, APileTakenAgainStartsLikeANewOneWithOneBob) {
  CleanableManager* manager = AddManager(CleanableKind::Litter);
  Frame();
  Cleanable* litter = First(*manager);
  Approach(*litter);
  EXPECT_TRUE(litter->arrow->activeSelf());
  TapAt(litter->transform()->position());
  Frames(40);
  manager->time = 0.0f;
  Frame();
  // The pool hands back the same object, so whatever its first use left behind would show in the
  // checks below.
  ASSERT_EQ(First(*manager), litter);
  // OnTriggerExit was not called before the pile was cleared, so this state has to be reset by the
  // way through the pool and not by leaving the zone.
  EXPECT_FALSE(litter->isPlayerNearby());
  EXPECT_FALSE(litter->arrow->activeSelf());
  EXPECT_FALSE(engine::Tweens::IsTweening(litter->arrow->transform()));
  EXPECT_FLOAT_EQ(litter->arrow->transform()->localPosition().z, litter->offset);
  Approach(*litter);
  // KillTweensOf returns how many tweens it stopped. A bob left over from the first use would make
  // it 2.
  EXPECT_EQ(engine::Tweens::KillTweensOf(litter->arrow->transform()), 1);
}

TEST_F(CleanableManagerTest, LeavingTheZoneHidesTheArrowAndSetsItAtItsOffset) {
  CleanableManager* manager = AddManager(CleanableKind::Litter);
  Frame();
  Cleanable* litter = First(*manager);
  Approach(*litter);
  // Gives the bob time to move the arrow, so the last check needs the arrow put back and not
  // merely stopped.
  Frames(10);
  litter->OnTriggerExit(Avatar());
  EXPECT_FALSE(litter->arrow->activeSelf());
  EXPECT_FALSE(litter->isPlayerNearby());
  EXPECT_FALSE(engine::Tweens::IsTweening(litter->arrow->transform()));
  EXPECT_FLOAT_EQ(litter->arrow->transform()->localPosition().z, litter->offset);
}

}  // namespace
