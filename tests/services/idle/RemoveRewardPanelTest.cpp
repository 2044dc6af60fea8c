/*
 * Follows the reward ladder from its opening to the tenth claim and checks payouts, row marks,
 * advert requests and the return to the idle offer. The claiming tests start with OpenTheLadder,
 * because the ladder is reached through an offer whose claim is ready. A claim pays the current
 * row and moves to the next one, whose advert is then requested unless one is still pending. The
 * last test never opens the ladder and looks only at how it starts on a short table.
 */
#include "services/idle/RemoveRewardPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/services/idle/IdleOfferFixture.h"

namespace {

// The ladder opened from an idle offer whose claim is ready, with the adverts running.
class RemoveRewardPanelTest : public idletest::IdleOfferTest {
 protected:
  // The order matters: the first offer has to show before its claim countdown can run out, and
  // only then does ShowOfferReward put the ladder in the offer's place.
  void OpenTheLadder() {
    Started();
    UntilTheFirstOffer();
    UntilTheClaim();
    offer->ShowOfferReward();
  }
  std::vector<std::string> RewardedShown() const {
    std::vector<std::string> rewarded;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    for (const std::string& shown : Shown())
      if (shown.rfind("rewarded ", 0) == 0) rewarded.push_back(shown);
    return rewarded;
  }
};

TEST_F(RemoveRewardPanelTest, ItOpensOverTheHiddenOfferAndItsCloseShowsTheOfferAgain) {
  OpenTheLadder();
  EXPECT_TRUE(ladder->IsVisible());
  EXPECT_FALSE(offer->IsVisible());
  EXPECT_EQ(ladder->txAdCount->text, "10");
  EXPECT_EQ(ladder->rewardItems[0]->priceText->text, "10");
  // Row 1 is a diamond row, so it shows its 2 diamonds and not the 20 in its cash column.
  EXPECT_EQ(ladder->rewardItems[1]->priceText->text, "2");
  ladder->Close();
  EXPECT_FALSE(ladder->IsVisible());
  EXPECT_TRUE(offer->IsVisible());
  EXPECT_TRUE(IsOn(offer->btnClaim)) << "back in its claim state";
}

TEST_F(RemoveRewardPanelTest, EachClaimPaysItsRowAtOnceThenAsksForTheNextRowsAdvert) {
  OpenTheLadder();
  ladder->OnClaim();
  EXPECT_EQ(Profile().Gold, 10);
  EXPECT_EQ(ladder->txAdCount->text, "9");
  EXPECT_EQ(ladder->currentRewardIndex(), 1);
  EXPECT_TRUE(IsOn(ladder->rewardItems[0]->GreenBarImage));
  EXPECT_FALSE(IsOn(ladder->rewardItems[0]->WhiteBarImage));
  EXPECT_TRUE(IsOn(ladder->rewardItems[1]->CurrentSelectItem));
  EXPECT_EQ(RewardedShown(), (std::vector<std::string>{"rewarded watch_remove_reward_1"}));
  EXPECT_TRUE(ladder->isCoolDown()) << "until the advert rewards";
  ladder->OnClaim();
  EXPECT_EQ(Profile().Gem, 2) << "a claim while the advert is pending still pays";
  EXPECT_EQ(RewardedShown().size(), 1u) << "but asks for no second advert";
}

TEST_F(RemoveRewardPanelTest, TheTenthClaimEndsTheOfferThroughItsCloseAndFakesInterstitials) {
  OpenTheLadder();
  const std::vector<std::string> left = {"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"};
  for (const std::string& count : left) {
    ladder->OnClaim();
    EXPECT_EQ(ladder->txAdCount->text, count);
    // Time passes between the claims here, unlike in the test above, so a pending advert can
    // finish first.
    Settle();
  }
  // The five cash rows add up to 250 and the five diamond rows to 30.
  EXPECT_EQ(Profile().Gold, 10 + 30 + 50 + 70 + 90);
  EXPECT_EQ(Profile().Gem, 2 + 4 + 6 + 8 + 10);
  EXPECT_TRUE(ladder->isAdLimitReached());
  EXPECT_FALSE(ladder->IsVisible());
  EXPECT_FALSE(offer->IsVisible());
  EXPECT_TRUE(manager->isFakeInter);
  // The index wraps from 9 to 0, so it cannot tell a finished ladder from a new one;
  // isAdLimitReached and adsWatched can.
  EXPECT_EQ(ladder->currentRewardIndex(), 0) << "the tenth row was the last";
  EXPECT_FALSE(IsOn(ladder->rewardItems[9]->GreenBarImage)) << "a wrap clears every mark";
  ladder->OnClaim();
  EXPECT_EQ(Profile().Gold, 250) << "an eleventh claim is refused";
  EXPECT_EQ(ladder->adsWatched(), 10);
  EXPECT_TRUE(offer->isCoolDown()) << "the offer's close started the next cooldown";
  // Reaching the limit ends this ladder but not the offers: the next one shows after the usual
  // interval.
  Seconds(IdleInterPanel::CURRENT_INTERVAL + 0.5);
  EXPECT_TRUE(offer->IsVisible());
}

TEST_F(RemoveRewardPanelTest, ATableOfFewerThanTenRowsIsAnErrorAndLeavesTheRowsAsTheyAre) {
  // No frame has passed since the ladder was built, so its first frame already finds nine rows.
  ladderRows.rawRewardRemoveDatas.resize(9);
  Frame();
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            (std::vector<std::string>{"RawRewardRemoveData must contain at least 10 reward entries!"}));
  // Row 0 still has its entry in the shortened table, yet it stays blank.
  EXPECT_EQ(ladder->rewardItems[0]->priceText->text, "");
}

}  // namespace
