/*
 * Checks the arithmetic that turns cups into a rank, and a rival's rank and hours away into gained
 * cups, using plain values and no game objects.
 */
#include "screens/leaderboard/LeaderboardRanks.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct CupsCase {
  const char* name;
  int cups;
  int rank;
};

TEST(LeaderboardRanksTest, TheFirstBandTheScoreReachesGivesTheRank) {
  // Several cases sit on both sides of a band's edge: 1050 cups give rank 15, while 1049 drop
  // straight to 20. Zero and below share rank 1001.
  const std::vector<CupsCase> cases = {
      {"TheTopBand", 2500, 1},
      {"JustUnderTheTop", 2499, 2},
      {"TheFifteenthBand", 1050, 15},
      {"RanksSixteenToNineteenAreSkipped", 1049, 20},
      {"AtABandsEdge", 550, 45},
      {"OneBelowIt", 549, 46},
      {"TwoBelowIt", 548, 47},
      {"TheLastNumberedBand", 5, 975},
      {"OneCup", 1, 1000},
      {"FourCups", 4, 1000},
      {"NoCups", 0, 1001},
      {"FewerThanNone", -5, 1001},
      {"TheLowest32BitScore", std::numeric_limits<int>::min(), 1001},
      {"TheHighest32BitScore", std::numeric_limits<int>::max(), 1},
  };
  for (const CupsCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LeaderboardRanks::FromCups(c.cups), c.rank);
  }
}

TEST(LeaderboardRanksTest, APlayerWithoutCupsIsRankedAThousand) {
  // FromCups gives 1001 for these two scores; OfPlayer holds the player at 1000.
  EXPECT_EQ(LeaderboardRanks::OfPlayer(0), 1000);
  EXPECT_EQ(LeaderboardRanks::OfPlayer(-3), 1000);
  EXPECT_EQ(LeaderboardRanks::OfPlayer(500), 50);
}

struct GainCase {
  const char* name;
  int rank;
  float hours;
  int gain;
};

TEST(LeaderboardRanksTest, ARivalGainsItsRanksHourlyCupsTimesTheHoursRoundedHalfToEven) {
  // Rank 700 earns 2 cups an hour, so 1.25 hours make 2.5, which rounds to 2. Rank 30 earns 38, so
  // a quarter of an hour makes 9.5, which rounds to 10.
  const std::vector<GainCase> cases = {
      {"RankFiftyForThreeHours", 50, 3.0f, 75}, {"RankAThousandForThreeHours", 1000, 3.0f, 3},
      {"TheTopForEightHours", 1, 8.0f, 800},    {"ARankBelowOneCountsAsTheTop", 0, 1.0f, 100},
      {"TwoAndAHalfGoesToTwo", 700, 1.25f, 2},  {"NineAndAHalfGoesToTen", 30, 0.25f, 10},
      {"TheEdgeOfABand", 800, 1.0f, 2},         {"PastTheLastBand", 801, 1.0f, 1},
  };
  for (const GainCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LeaderboardRanks::GainWhileAway(c.rank, c.hours), c.gain);
  }
}

}  // namespace
