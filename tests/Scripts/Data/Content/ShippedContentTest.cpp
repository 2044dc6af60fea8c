/*
 * Loads the shipped content once for the suite and holds it to what play depends on: list sizes, a
 * song chart with notes on each lane, prices measured in job salaries, and levels that ask for
 * more and more experience. The tests only read the shared Content(), so their order does not
 * matter. Ratios and minimums leave room for tuning, while an exact size has to be changed here
 * together with the content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "Scripts/Data/Content/ContentLoader.h"
#include "Scripts/Data/Content/JobContentChecks.h"
#include "tests/Scripts/Data/Content/ContentCopy.h"
#include "tests/Scripts/Data/Content/ContentTestSupport.h"

namespace {

using ShippedContent = ShippedContentSuite;

// canonical resolves links and relative parts, so two spellings of one folder compare equal. It
// throws if a folder does not exist.
TEST_F(ShippedContent, IsTheDefaultDirectory) {
  EXPECT_EQ(std::filesystem::canonical(ContentLoader::DefaultDirectory()),
            std::filesystem::canonical(ContentCopy::Shipped()));
}

TEST_F(ShippedContent, EveryItemHasItsPrice) {
  // The 14 shirts, 21 balos and 191 flags match the number of values in their enums, so a new enum
  // value needs a new row.
  EXPECT_EQ(Content().shirts.rawShirtDatas.size(), 14u);
  EXPECT_EQ(Content().balos.rawBaloDatas.size(), 21u);
  EXPECT_EQ(Content().rifles.At(GunType::Gun22)->GunType, GunType::Gun22);
  // HoldGun has the number 25, so its row must stand at that index.
  EXPECT_EQ(Content().animations.rawAnimationDatas.at(25).AnimationType, AnimationType::HoldGun);
  EXPECT_EQ(Content().flags.rawFlags.size(), 191u);
  EXPECT_GT(Content().idleOfferRewards.rawRewardInterDatas.size(), 3u);
  EXPECT_GE(Content().advertLadderRewards.rawRewardRemoveDatas.size(), 10u);
  for (const JobType job : {JobType::Police, JobType::Driver, JobType::Cashier, JobType::Dancer}) {
    // The ASSERT protects the next line, which uses the pointer and needs each job to have a level
    // 20.
    ASSERT_NE(Content().jobDatabase.GetJobData(job), nullptr) << EnumName(job);
    EXPECT_EQ(Content().jobDatabase.GetJobData(job)->GetLevelInfo(20)->level, 20);
  }
}

// Taps and holds on every lane, a chart that ends inside the song, and a best score
// that a perfect run reaches.
TEST_F(ShippedContent, BreakItIsPlayable) {
  const auto* song = Content().songs.rawDancerInfoDatas.data();
  ASSERT_EQ(Content().songs.rawDancerInfoDatas.size(), 1u);
  const auto chart = Content().charts.GetChart(MusicTrack::BreakIt);
  ASSERT_FALSE(chart.empty());
  EXPECT_FALSE(song->TrackInfo.empty());
  EXPECT_EQ(song->MaxScore, JobContentChecks::ChartMaxScore(chart));
  EXPECT_LE(JobContentChecks::ChartEnd(chart), song->trackDuration);
  // Gives the lanes numbers for the loop below: 0 is Left, 1 Right, 2 Up and 3 Down.
  const auto lanes = [](const RawTrackMusicData& row) {
    return std::vector<float>{row.Left, row.Right, row.Up, row.Down};
  };
  for (int lane = 0; lane < 4; ++lane) {
    int taps = 0, holds = 0;
    for (const auto& row : chart) {
      const float length = lanes(row)[lane];
      // A length of 0 is no note on this lane, above 0 up to 1 is a tap, and anything longer is a
      // hold: 1 counts as a tap, 1.5 as a hold. Each comparison adds 0 or 1.
      taps += length > 0 && length <= 1;
      holds += length > 1;
    }
    EXPECT_GE(taps, 10) << "lane " << lane;
    EXPECT_GE(holds, 3) << "lane " << lane;
  }
  // Never more than two notes a second on average: playable on a phone.
  EXPECT_LE(static_cast<float>(chart.size()) / song->trackDuration, 2.0f);
}

// The first items come after a few jobs; the dearest are a real goal.
TEST_F(ShippedContent, PricesGrowFromAFewJobsToARealGoal) {
  std::vector<int> salaries;
  for (const auto& row : Content().policeMissions.rawPoliceMissonDatas) salaries.push_back(row.Salary);
  for (const auto& row : Content().driverMissions.rawDriverMissonDatas) salaries.push_back(row.Salary);
  for (const auto& row : Content().dancerMissions.rawDancerMissonDatas) salaries.push_back(row.Salary);
  // The mean over the mission rows of three jobs, with the fraction dropped, is the unit for the
  // bounds below. With a mean of 50, the cheapest item may cost at most 150, the dearest must cost
  // at least 5000, and the first house piece may cost at most 100.
  const int salary = std::accumulate(salaries.begin(), salaries.end(), 0) / static_cast<int>(salaries.size());
  std::vector<int> gold;
  for (const auto& row : Content().shirts.rawShirtDatas) gold.push_back(row.Dolla);
  for (const auto& row : Content().balos.rawBaloDatas) gold.push_back(row.Dolla);
  for (const auto& row : Content().cars.rawCarDatas) gold.push_back(row.Dolla);
  for (const auto& row : Content().pets.rawPetDatas) gold.push_back(row.Dolla);
  // A row with no gold price holds 0, which would otherwise count as the cheapest item.
  std::erase(gold, 0);
  const auto [cheapest, dearest] = std::minmax_element(gold.begin(), gold.end());
  EXPECT_LE(*cheapest, 3 * salary);
  EXPECT_GE(*dearest, 100 * salary);
  const auto firstPiece = Content().houses.Find(HouseType::House1, RoomType::Floor_1_Entrance, 1);
  ASSERT_NE(firstPiece, nullptr);
  EXPECT_LE(firstPiece->Price, 2 * salary);
}

TEST_F(ShippedContent, LevelsGetHarderToReach) {
  for (const JobType job : {JobType::Police, JobType::Driver, JobType::Cashier, JobType::Dancer}) {
    const auto levels = Content().jobDatabase.GetJobData(job)->GetAllLevelInfo();
    // Starts at 1 because each level is compared with the one before it. Equal requirements fail
    // as well.
    for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_GT(levels[i].requiredExp, levels[i - 1].requiredExp);
  }
}

}  // namespace
