/*
 * Drives the leaderboard screen through a game manager and hub, and checks the opened list, the
 * medals and the rank-up animation. Build stores the cups, makes the hub and screen and runs a
 * frame, so it has to come before anything that reads panel or Profile(). GainCups then opens and
 * closes the screen, raises the cups and calls SetRank, which starts the animation. The tests step
 * time by hand and read rows, copy and scroll position between steps.
 */
#include "screens/leaderboard/LeaderBoardPanel.h"

#include <gmock/gmock.h>

#include "Scripts/GameManger/UIManager.h"
#include "engine/tween/Tweens.h"
#include "scenes/LeaderboardPrefab.h"
#include "scenes/UiWidgets.h"
#include "tests/screens/leaderboard/LeaderboardFixture.h"

namespace {

using engine::LogLevel;

// The screen as the town builds it, over a hub without a HUD.
class LeaderBoardPanelTest : public LeaderboardFixture {
 protected:
  // StartGame goes first, so the cups are already stored when the hub and screen are made in a
  // batch of their own. Frame() runs after that batch has closed.
  LeaderBoardPanel* Build(int cups) {
    StartGame(cups);
    {
      engine::World::Batch batch(world());
      engine::GameObject* canvas = UiWidgets::Canvas(world(), "HUD", 0);
      auto* hub = world().CreateObject("UIManager")->AddComponent<UIManager>();
      hub->isUseBackground = false;
      panel = LeaderboardPrefab::Add(world(), *hub, *canvas);
    }
    Frame();
    log.Clear();  // a game manager without its tables says so as it wakes
    return panel;
  }
  // The index goes into items() unchecked, so it has to be below the row count; a board of 31 rows
  // takes 0 to 30.
  LeaderBoardItem& Row(int index) const { return *panel->items()[static_cast<std::size_t>(index)].Get(); }
  // A missing part counts as not shown.
  static bool Shown(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }
  LeaderBoardItem& Copy() const { return *panel->externalPlayerItem.Get(); }
  // The player's row has these cups, after the screen was first shown with none.
  void GainCups(int cups = 500) {
    // A screen that was never opened leaves the stored rank alone, as the last test shows, so it
    // is opened and closed once before the cups change.
    panel->ShowLeaderBoard();
    Frames(60);
    panel->Close();
    Frames(30);
    Profile().SetCup(cups);
    log.Clear();  // no HUD here to count the rank
    panel->SetRank();
  }

  LeaderBoardPanel* panel = nullptr;
};

TEST_F(LeaderBoardPanelTest, OpeningShowsEveryRowAndScrollsThePlayersRowToTheMiddle) {
  store.SetString(P::PlayerName, "<b>Me</b>");
  Build(500);
  panel->ShowLeaderBoard();
  Frames(60);
  ASSERT_EQ(panel->items().size(), 31u);
  EXPECT_EQ(panel->txtRank->text, "#50");
  EXPECT_EQ(Row(21).nameText->text, "<b>Me</b>");
  EXPECT_FALSE(Row(21).nameText->richText) << "a stored name is shown as stored";
  EXPECT_TRUE(Shown(Row(21).playerIndicator.Get()));
  EXPECT_FALSE(Shown(Row(21).nationImage.Get())) << "the player's row shows no flag";
  EXPECT_EQ(Row(21).cupPointText->text, "500");
  EXPECT_EQ(Row(20).rankText->text, "49");
  EXPECT_FALSE(Shown(Row(20).playerIndicator.Get()));
  EXPECT_TRUE(Shown(Row(20).nationImage.Get()));
  EXPECT_EQ(Row(20).gameObject()->Name(), "LeaderboardRow_20");
  const float middle = panel->CalculateScrollPosition(21);
  // The target lies strictly inside the range, so the match below can't come from a list resting
  // at its head or foot.
  EXPECT_GT(middle, 0.0f);
  EXPECT_LT(middle, 1.0f);
  EXPECT_NEAR(panel->scrollRect->verticalNormalizedPosition(), middle, 1e-4f);
  EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

TEST_F(LeaderBoardPanelTest, TheTopThreeShowMedalsInPlaceOfTheirRank) {
  Build(2500);
  panel->ShowLeaderBoard();
  Frame();
  const std::vector<std::vector<bool>> medals = {
      {true, false, false}, {false, true, false}, {false, false, true}, {false, false, false}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Row(i).entry().rank, i + 1);
    EXPECT_EQ(Shown(Row(i).Rank1Image.Get()), medals[static_cast<std::size_t>(i)][0]);
    EXPECT_EQ(Shown(Row(i).Rank2Image.Get()), medals[static_cast<std::size_t>(i)][1]);
    EXPECT_EQ(Shown(Row(i).Rank3Image.Get()), medals[static_cast<std::size_t>(i)][2]);
    EXPECT_EQ(Shown(Row(i).rankText.Get()), i == 3);
  }
}

TEST_F(LeaderBoardPanelTest, ARankUpGrowsACopyOfThePlayersRowScrollsToTheNewPlaceAndSettlesBack) {
  Build(0);
  GainCups();
  ASSERT_TRUE(panel->isAnimatingRankChange());
  // Without cups the player is ranked 1000 and holds row 30, the last of 31; 500 cups make that
  // rank 50 on row 21.
  EXPECT_FALSE(Shown(&Row(30))) << "the player's row gives way to the copy";
  EXPECT_FLOAT_EQ(panel->scrollRect->verticalNormalizedPosition(), 0.0f) << "the list starts from its foot";
  Frame(0.01);
  EXPECT_TRUE(Shown(&Copy()));
  Frames(30, 0.01);
  EXPECT_NEAR(Copy().transform()->localScale().x, 1.5f, 0.02f);
  EXPECT_EQ(Copy().nameText->text, "You");
  // This brings the time to 131 frames of 0.01 s, or 1.31 s, with the sequence still running; the
  // next 200 bring it to 3.31 s, by when it has ended.
  Frames(100, 0.01);
  EXPECT_TRUE(panel->isAnimatingRankChange()) << "busy until the sequence ends";
  Frames(200, 0.01);
  EXPECT_FALSE(panel->isAnimatingRankChange());
  EXPECT_FALSE(Shown(&Copy()));
  EXPECT_FLOAT_EQ(Copy().transform()->localScale().x, 1.0f);
  for (int i = 0; i < 31; ++i) EXPECT_TRUE(Shown(&Row(i))) << i;
  EXPECT_TRUE(Row(21).IsPlayer());
  EXPECT_TRUE(panel->grid->enabled());
  EXPECT_TRUE(panel->scrollRect->enabled());
  EXPECT_NEAR(panel->scrollRect->verticalNormalizedPosition(), panel->CalculateScrollPosition(21), 0.05f);
  EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

// Far down the board the new place is the row under the player's usual one, which the copy covers meanwhile.
TEST_F(LeaderBoardPanelTest, ARankUpFarDownTheBoardEndsOnRowTwentyOne) {
  Build(0);
  // Five cups give rank 975, so the player climbs from 1000 and ends on row 21, not on the last
  // row.
  GainCups(5);
  ASSERT_TRUE(panel->isAnimatingRankChange());
  EXPECT_FALSE(Shown(&Row(21)));
  Frames(400, 0.01);
  EXPECT_FALSE(panel->isAnimatingRankChange());
  for (int i = 0; i < 31; ++i) EXPECT_TRUE(Shown(&Row(i))) << i;
  EXPECT_EQ(Row(21).entry().rank, 975);
  EXPECT_TRUE(Row(21).IsPlayer());
}

TEST_F(LeaderBoardPanelTest, ASecondRankUpWhileOneRunsIsIgnored) {
  Build(0);
  GainCups();
  Frames(30, 0.01);
  // The call comes 0.3 s into the first climb. The copy is still shown at its full size
  // afterwards, so the second request disturbed neither.
  panel->AnimatePlayerRankChange(50, 40);
  EXPECT_NEAR(Copy().transform()->localScale().x, 1.5f, 0.02f) << "the running one goes on";
  EXPECT_TRUE(Shown(&Copy()));
}

TEST_F(LeaderBoardPanelTest, ARankUpCutShortLeavesTheScreenAsItWas) {
  Build(0);
  GainCups();
  Frames(50, 0.01);
  // Killing the tweens has to tidy up as a normal end does: busy flag cleared, copy hidden at
  // scale 1, row 30 shown again and the grid on. Otherwise an interrupted climb would leave a gap
  // in the list.
  engine::Tweens::KillTweensOf(panel);
  EXPECT_FALSE(panel->isAnimatingRankChange());
  EXPECT_FALSE(Shown(&Copy()));
  EXPECT_FLOAT_EQ(Copy().transform()->localScale().x, 1.0f);
  EXPECT_TRUE(Shown(&Row(30)));
  EXPECT_TRUE(panel->grid->enabled());
}

TEST_F(LeaderBoardPanelTest, BeforeTheFirstOpeningTheRankStaysAsStored) {
  // 500 cups would make rank 50, so a 7 that survives SetRank shows the rank was not worked out
  // anew. The absent count key shows that no board was stored either.
  store.SetInt(P::RANK, 7);
  Build(500);
  panel->SetRank();
  EXPECT_EQ(Profile().GetRank(), 7);
  EXPECT_FALSE(store.HasKey(P::LeaderboardCount));
}

}  // namespace
