/*
 * Checks how LeaderBoardManager surrounds the player with rivals, stores the rows and lets stored
 * rivals gain cups for time spent away. The tests start a game with a number of cups, fill the
 * store if needed and then wake the manager, which applies the time away to the stored list at
 * that moment. The rows for display come from GetLeaderboardEntriesToDisplay, so tests of waking
 * alone look at the store. The time is the fixture's and stands at kMorning until a test moves it.
 */
#include "screens/leaderboard/LeaderBoardManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "screens/leaderboard/LeaderboardRanks.h"
#include "tests/screens/leaderboard/LeaderboardFixture.h"

namespace {

using namespace std::chrono_literals;
using engine::LogLevel;

constexpr int kMaxCups = std::numeric_limits<int>::max();

class LeaderBoardManagerTest : public LeaderboardFixture {
 protected:
  // The rows of a first display, for a player with these cups.
  std::vector<LeaderboardEntry> FirstDisplay(int cups) {
    StartGame(cups);
    LeaderBoardManager* manager = Wake();
    log.Clear();  // a game manager without its tables says so as it wakes
    return manager->GetLeaderboardEntriesToDisplay();
  }
  static int PlayerIndex(const std::vector<LeaderboardEntry>& rows) {
    const auto found = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.isPlayer; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
  }
};

struct PlaceCase {
  const char* name;
  int cups;
  int rank;
  int index;
};

// 30 rivals and the player, who sits 21 rows down, or as high as the ranks above allow, or last without cups.
TEST_F(LeaderBoardManagerTest, TheRivalsSurroundThePlayerWithRanksWithoutGaps) {
  // The index is the smaller of 21 and the rank minus 1, since that many ranks lie above the
  // player. Rank 50 gives row 21, rank 21 gives row 20 and rank 1 gives row 0.
  const std::vector<PlaceCase> cases = {
      {"RankFifty", 500, 50, 21},
      {"RankTwentyTwo", 940, 22, 21},
      {"RankTwentyOne", 970, 21, 20},
      {"RankTwenty", 1000, 20, 19},
      {"RankTwo", 2250, 2, 1},
      {"RankOne", 2500, 1, 0},
      {"AtThe32BitLimit", kMaxCups, 1, 0},
      {"OneCupIsRankAThousand", 1, 1000, 21},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<LeaderboardEntry> rows = FirstDisplay(c.cups);
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.isPlayer; }), 1);
    ASSERT_EQ(PlayerIndex(rows), c.index);
    EXPECT_EQ(rows[static_cast<std::size_t>(c.index)].rank, c.rank);
    EXPECT_EQ(Profile().GetRank(), c.rank);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Ranks rise by one per row from the player's rank less the index: for rank 50 at row 21,
      // row 0 has 29 and row 30 has 59.
      EXPECT_EQ(rows[i].rank, c.rank - c.index + static_cast<int>(i)) << "row " << i;
      EXPECT_GE(rows[i].cupPoints, 1) << "row " << i;
      if (i > 0) {
        EXPECT_GE(rows[i - 1].cupPoints, rows[i].cupPoints) << "row " << i;
      }
    }
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
    // The next case needs a new player. The old manager is destroyed, a frame carries that out,
    // and the store is emptied so that its rows are not read again.
    world().Destroy(GameManager::Instance()->gameObject());
    Frame();
    store.DeleteAll();
  }
}

TEST_F(LeaderBoardManagerTest, AtFiveHundredCupsTheRowsClimbAndFallByOneOrTwo) {
  const std::vector<LeaderboardEntry> rows = FirstDisplay(500);
  EXPECT_THAT(rows[20].cupPoints, ::testing::AllOf(::testing::Ge(501), ::testing::Le(502)));
  // Row 0 is 21 steps above the player, and a step is one or two cups: 500 + 21 is 521 and 500 +
  // 42 is 542.
  EXPECT_THAT(rows[0].cupPoints, ::testing::AllOf(::testing::Ge(521), ::testing::Le(542)));
  EXPECT_EQ(rows[0].rank, 29);
  EXPECT_EQ(rows[20].rank, 49);
  EXPECT_THAT(rows[22].cupPoints, ::testing::AllOf(::testing::Ge(498), ::testing::Le(499)));
  EXPECT_EQ(rows[22].rank, 51);
  EXPECT_EQ(rows[30].rank, 59);
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].isPlayer) {
      EXPECT_THAT(rows[i].playerName, ::testing::AnyOf("Ava", "Liam", "Mia", "Noah")) << i;
    }
}

TEST_F(LeaderBoardManagerTest, ANewPlayerWithoutCupsIsLastBehindThirtyRivalsOfOneToFiveCups) {
  const std::vector<LeaderboardEntry> rows = FirstDisplay(0);
  ASSERT_EQ(rows.size(), 31u);
  EXPECT_EQ(PlayerIndex(rows), 30);
  EXPECT_EQ(rows[30].rank, 1000);
  EXPECT_EQ(rows[30].playerName, "You");
  EXPECT_EQ(Profile().GetRank(), 1000);
  for (std::size_t i = 0; i < 30; ++i) {
    EXPECT_THAT(rows[i].cupPoints, ::testing::AllOf(::testing::Ge(1), ::testing::Le(5))) << i;
    // Here a rival's rank follows from its cups, not its row: 5 cups give 975 and 1 to 4 give 999,
    // so rivals can share a rank.
    EXPECT_EQ(rows[i].rank, rows[i].cupPoints == 5 ? 975 : 999) << i;
  }
}

TEST_F(LeaderBoardManagerTest, TheRowsAreStoredAndTheStartTimeWithThem) {
  const std::vector<LeaderboardEntry> rows = FirstDisplay(500);
  EXPECT_EQ(store.GetInt(P::LeaderboardInitialized), 1);
  EXPECT_EQ(store.GetInt(P::PlayerLeaderboardRank), 50);
  ASSERT_EQ(store.GetInt(P::LeaderboardCount), 31);
  for (int i = 0; i < 31; ++i) {
    const LeaderboardEntry& row = rows[static_cast<std::size_t>(i)];
    EXPECT_EQ(store.GetString(P::LeaderboardRow(i, "Name")), row.playerName);
    EXPECT_EQ(store.GetInt(P::LeaderboardRow(i, "Cups")), row.cupPoints);
    EXPECT_EQ(store.GetInt(P::LeaderboardRow(i, "Rank")), row.rank);
    EXPECT_EQ(store.GetInt(P::LeaderboardRow(i, "IsPlayer")), i == 21 ? 1 : 0);
  }
  EXPECT_EQ(PlayerPrefsExtension::GetDateTime(P::LastSessionTime), kMorning);
}

struct AwayCase {
  const char* name;
  std::chrono::seconds away;
  int rivalRank;
  int rivalCups;
  int expectedCups;
};

// One rival and the player stored; the manager wakes after a time away.
TEST_F(LeaderBoardManagerTest, StoredRivalsGainCupsForTheTimeAwayUpToEightHours) {
  // The gain depends on the rival's rank. Rank 50 gets 25 cups an hour, so 3 h add 75; rank 1000
  // gets 1, so 3 h add 3; rank 1 gets 100, and 30 h count as 8, which adds 800. Ten minutes at
  // rank 1 are worth 16.7 cups, which become 17, while nine minutes add nothing. In the last case
  // 800 more cups would overflow a 32-bit int, so the sum stops at the limit.
  const std::vector<AwayCase> cases = {
      {"ThreeHoursAtRankFifty", 3h, 50, 600, 675},
      {"ThreeHoursAtRankAThousand", 3h, 1000, 600, 603},
      {"ThirtyHoursCountAsEight", 30h, 1, 600, 1400},
      {"NineMinutesGiveNothing", 9min, 1, 600, 600},
      {"TenMinutesCount", 10min, 1, 600, 617},
      {"AClockSetBackGivesNothing", -2h, 1, 600, 600},
      {"CupsStopAtThe32BitLimit", 8h, 1, kMaxCups - 10, kMaxCups},
  };
  for (const AwayCase& c : cases) {
    SCOPED_TRACE(c.name);
    store.DeleteAll();
    StartGame(100);
    log.Clear();
    store.SetInt(P::LeaderboardCount, 2);
    StoreRow(0, "Ava", c.rivalCups, c.rivalRank, false);
    StoreRow(1, "You", 100, 398, true);
    // A negative time away puts the last session after the present: taking away -2 h gives two
    // hours past kMorning.
    PlayerPrefsExtension::SetDateTime(P::LastSessionTime, kMorning - c.away);
    Wake();
    // The order of the rows is not checked. The player's 100 cups stay as they are, since the time
    // away feeds the rivals alone.
    EXPECT_THAT(StoredCups(), ::testing::UnorderedElementsAre(c.expectedCups, 100));
    EXPECT_EQ(PlayerPrefsExtension::GetDateTime(P::LastSessionTime), kMorning) << "this start is stored";
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
    world().Destroy(GameManager::Instance()->gameObject());
    Frame();
  }
}

TEST_F(LeaderBoardManagerTest, WithoutAStoredPlayerRowOrAReadableTimeNothingGrows) {
  StartGame(100);
  store.SetInt(P::LeaderboardCount, 1);
  StoreRow(0, "Ava", 600, 50, false);
  PlayerPrefsExtension::SetDateTime(P::LastSessionTime, kMorning - 3h);
  // With a player row, 3 h at rank 50 would have made 675 of these 600 cups; without one they must
  // stay.
  Wake();
  EXPECT_THAT(StoredCups(), ::testing::ElementsAre(600)) << "the leaderboard was never shown";
  store.SetInt(P::LeaderboardCount, 2);
  StoreRow(1, "You", 100, 398, true);
  store.SetString(P::LastSessionTime, "yesterday");
  Wake();
  EXPECT_THAT(StoredCups(), ::testing::ElementsAre(600, 100));
  EXPECT_EQ(PlayerPrefsExtension::GetDateTime(P::LastSessionTime), kMorning);
}

// The rivals are numbered around the player's rank again after they grow; none takes the player's.
TEST_F(LeaderBoardManagerTest, AfterTheTimeAwayNoRivalSharesThePlayersRank) {
  FirstDisplay(500);
  // The clock moves after the list has been stored at kMorning, so the second Wake finds one hour
  // away.
  SetNow(kMorning + 1h);
  Wake();
  ASSERT_EQ(store.GetInt(P::LeaderboardCount), 31);
  std::vector<int> ranks;
  for (int i = 0; i < 31; ++i) {
    if (store.GetInt(P::LeaderboardRow(i, "IsPlayer")) == 1) EXPECT_EQ(store.GetInt(P::LeaderboardRow(i, "Rank")), 50);
    else ranks.push_back(store.GetInt(P::LeaderboardRow(i, "Rank")));
  }
  EXPECT_THAT(ranks, ::testing::Not(::testing::Contains(50)));
  // The 31 ranks from 30 to 60 less the player's 50 leave exactly 30, one for each rival.
  EXPECT_THAT(ranks, ::testing::Each(::testing::AllOf(::testing::Ge(30), ::testing::Le(60))));
}

// A tampered store: far too many rows, two player rows, missing fields, a name with markup.
TEST_F(LeaderBoardManagerTest, AStoredListIsReadSafely) {
  StartGame(100);
  log.Clear();
  store.SetInt(P::LeaderboardCount, 2000000000);
  StoreRow(0, "<size=900>Ava</size>", 600, 50, false);
  StoreRow(1, "You", 5, 1, true);
  StoreRow(2, "Liam", -40, 700, false);
  StoreRow(3, "You again", 7, 2, true);
  PlayerPrefsExtension::SetDateTime(P::LastSessionTime, kMorning - 1h);
  Wake();
  EXPECT_THAT(
      log.Texts(LogLevel::Warning),
      ::testing::ElementsAre("LeaderBoardManager: stored LeaderboardCount is 2000000000; 31 rows are read",
                             "LeaderBoardManager: stored row 3 is a second player row; the earlier one is dropped"));
  // 31 rows are read and the second player row is dropped, which leaves 30. Rows 4 to 30 have no
  // stored fields but still count as rows.
  ASSERT_EQ(store.GetInt(P::LeaderboardCount), 30);
  int players = 0;
  for (int i = 0; i < 30; ++i) players += store.GetInt(P::LeaderboardRow(i, "IsPlayer"));
  EXPECT_EQ(players, 1);
  EXPECT_EQ(store.GetString(P::LeaderboardRow(0, "Name")), "<size=900>Ava</size>");
  // One hour at rank 50 is worth 25 cups, so 600 become 625.
  EXPECT_EQ(store.GetInt(P::LeaderboardRow(0, "Cups")), 625);
}

TEST_F(LeaderBoardManagerTest, ACupGainRewritesTheRowsAroundTheNewScoreAndReportsTheRankUp) {
  StartGame(0);
  LeaderBoardManager* manager = Wake();
  manager->GetLeaderboardEntriesToDisplay();
  Profile().SetCup(500);
  manager->AddPlayerCups(500);
  EXPECT_EQ(manager->previousRank(), 1000);
  EXPECT_EQ(manager->newRank(), 50);
  ASSERT_NE(manager->playerEntry(), nullptr);
  EXPECT_EQ(manager->playerEntry()->cupPoints, 500);
  EXPECT_EQ(manager->entries()[21].isPlayer, true);
  EXPECT_EQ(store.GetInt(P::PlayerLeaderboardRank), 50);
  EXPECT_EQ(store.GetInt(P::LeaderboardRow(21, "Cups")), 500);
}

TEST_F(LeaderBoardManagerTest, BeforeTheFirstLoadACupChangeDoesNothing) {
  StartGame(40);
  LeaderBoardManager* manager = Wake();
  manager->AddPlayerCups(40);
  // Waking a manager on an empty store loads no rows, so there is no player entry to change and
  // nothing is written.
  EXPECT_EQ(manager->playerEntry(), nullptr);
  EXPECT_FALSE(store.HasKey(P::LeaderboardCount));
}

TEST_F(LeaderBoardManagerTest, AStoredListIsRebuiltAroundThePlayerAtTheFirstDisplay) {
  StartGame(500);
  // The stored list is marked as set up, yet the display rebuilds it around the profile's 500
  // cups. The stored player's name survives, but its 3 cups and rank 1000 do not.
  store.SetInt(P::LeaderboardInitialized, 1);
  store.SetInt(P::LeaderboardCount, 2);
  StoreRow(0, "Ava", 600, 50, false);
  StoreRow(1, "Me", 3, 1000, true);
  LeaderBoardManager* manager = Wake();
  const std::vector<LeaderboardEntry>& rows = manager->GetLeaderboardEntriesToDisplay();
  ASSERT_EQ(rows.size(), 31u);
  EXPECT_EQ(rows[21].playerName, "Me") << "the stored player row is kept";
  EXPECT_EQ(rows[21].cupPoints, 500);
  EXPECT_EQ(rows[21].rank, 50);
}

}  // namespace
