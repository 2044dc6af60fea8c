/*
 * Tests the idle offer panel from its cooldown to its payout. The timer cases check when the offer
 * appears and what delays it; the remaining tests follow the countdown that precedes the claim,
 * the ladder of six rewards and the table of rows that prices it. Time moves only as the tests
 * step it, and a claim needs its order kept: the offer has to show, then its countdown has to end,
 * then OnClaim() pays, hides the panel and starts the next cooldown.
 */
#include "services/idle/IdleInterPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "tests/services/idle/IdleOfferFixture.h"

namespace {

using idletest::IdleOfferTest;

struct TimerCase {
  const char* name;
  // The callbacks take the base fixture because the derived one is declared further down; a lambda
  // that needs ClaimTheFirstOffer() casts back to it.
  std::function<void(IdleOfferTest&)> before;  // from the town's start
  double notYet;                               // seconds after it, with the offer still shut
  // Lifts whatever held the offer back; null where time alone is enough.
  std::function<void(IdleOfferTest&)> between;
  double shownAfter;  // more seconds, by which it shows
};

void PrintTo(const TimerCase& c, std::ostream* out) { *out << c.name; }

class IdleInterPanelTimerTest : public IdleOfferTest, public ::testing::WithParamInterface<TimerCase> {
 public:
  // Public so that the lambdas in the case table, which are outside the class, can call it.
  void ClaimTheFirstOffer() {
    UntilTheFirstOffer();
    UntilTheClaim();
    offer->OnClaim();
  }
};

TEST_P(IdleInterPanelTimerTest, TheOfferShowsWhenItsCooldownHasRunOnRealTime) {
  const TimerCase& c = GetParam();
  if (c.before) c.before(*this);
  Seconds(c.notYet);
  EXPECT_FALSE(offer->IsVisible());
  if (c.between) c.between(*this);
  Seconds(c.shownAfter);
  EXPECT_TRUE(offer->IsVisible());
  // The time scale is global and one case sets it to zero, so it is restored for later tests. The
  // checks above are EXPECTs, which do not return early, so this step is reached even when they
  // fail.
  engine::Time::SetTimeScale(1.0f);
}

// The waits bracket the moment of showing: still shut at 119.5 s and open by 120.5 s for the first
// offer, 89.5 s and 90.5 s after a claim. The holding cases wait 300 s, far past the cooldown, and
// then allow only 0.2 s, so the offer must appear at once when released and not begin a new wait.
INSTANTIATE_TEST_SUITE_P(
    Cooldowns, IdleInterPanelTimerTest,
    ::testing::Values(TimerCase{"TheFirstComesTwoMinutesIntoPlay", nullptr, 119.5, nullptr, 1.0},
                      TimerCase{"AStoppedGameClockDoesNotHoldItBack",
                                [](IdleOfferTest&) { engine::Time::SetTimeScale(0.0f); }, 119.5, nullptr, 1.0},
                      TimerCase{"TheNextComesNinetySecondsAfterAClaim",
                                [](IdleOfferTest& t) { static_cast<IdleInterPanelTimerTest&>(t).ClaimTheFirstOffer(); },
                                89.5, nullptr, 1.0},
                      TimerCase{"TheRatingPromptsCloseBringsBackTheLongDelay",
                                [](IdleOfferTest& t) {
                                  static_cast<IdleInterPanelTimerTest&>(t).ClaimTheFirstOffer();
                                  // Sixty seconds into the ninety-second wait. If closing the
                                  // prompt changed nothing, the offer would appear 30 s later,
                                  // well inside the 119.5 s in which it must stay shut.
                                  t.Seconds(60.0);
                                  t.rating->Close();
                                },
                                119.5, nullptr, 1.0},
                      TimerCase{"AnOpenScreenHoldsItUntilItCloses",
                                [](IdleOfferTest& t) {
                                  t.Step();  // the screen starts shut
                                  t.other->Show();
                                },
                                300.0, [](IdleOfferTest& t) { t.other->Hide(); }, 0.2},
                      TimerCase{"TheNoAdsFlagHoldsItForAsLongAsItIsSet",
                                [](IdleOfferTest& t) { t.Profile().noAds = true; }, 300.0,
                                [](IdleOfferTest& t) {
                                  // The flag blocks only the showing, not the timer, which is why
                                  // clearing it brings the offer within 0.2 s.
                                  EXPECT_TRUE(t.offer->isCooldownComplete()) << "the cooldown still ends";
                                  t.Profile().noAds = false;
                                },
                                0.2}),
    [](const auto& info) { return std::string(info.param.name); });

using IdleInterPanelTest = IdleOfferTest;

TEST_F(IdleInterPanelTest, TheCountdownHidesTheClaimThenOffersItWithTheIdleInterstitial) {
  Started();  // takes a few seconds of the first cooldown
  // The frame limit ends the loop if the offer never shows; the expectations below then fail
  // instead of the test hanging.
  for (int frame = 0; frame < 2000 && !offer->IsVisible(); ++frame) Step();
  Step();
  EXPECT_FALSE(IsOn(offer->btnClaim));
  EXPECT_TRUE(IsOn(offer->btnUclaim));
  EXPECT_TRUE(IsOn(offer->CountDownText));
  EXPECT_FALSE(IsOn(offer->btnNoAd));
  // No advert is requested while the countdown runs; the interstitial comes only once the claim is
  // offered.
  EXPECT_TRUE(Shown().empty());
  std::vector<std::string> counted = {offer->txCoolDown->text};
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    // Records a text only when it changes, so the list holds the order of the numbers however many
    // frames each one stays.
    if (counted.back() != offer->txCoolDown->text) counted.push_back(offer->txCoolDown->text);
  }
  EXPECT_EQ(counted, (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_TRUE(IsOn(offer->btnClaim));
  EXPECT_FALSE(IsOn(offer->btnUclaim));
  EXPECT_TRUE(IsOn(offer->AlredyClaim));
  EXPECT_FALSE(IsOn(offer->CountDownText));
  EXPECT_TRUE(IsOn(offer->btnNoAd));
  EXPECT_TRUE(offer->rewardItems[0]->IsBouncing());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"interstitial idle_inter"}));
}

TEST_F(IdleInterPanelTest, EachClaimPaysTheNextRungAndTheLastStartsAgainAtTheFirst) {
  // Inside this test the name hides the fixture's Step(): writing Step() here would create an
  // empty value and advance no frame, which is why the loop uses Seconds().
  struct Step {
    int gold;
    int gems;
    int next;
  };
  // Gold and gems are running totals, not single payments. The claims add 100 gold, 200 gold, 5
  // gems, 400 gold, 10 gems and 800 gold, and the seventh adds 100 gold again, taking 1500 to
  // 1600.
  const std::vector<Step> steps = {{100, 0, 1},  {300, 0, 2},   {300, 5, 3},  {700, 5, 4},
                                   {700, 15, 5}, {1500, 15, 0}, {1600, 15, 1}};
  UntilTheFirstOffer();
  for (std::size_t claim = 0; claim < steps.size(); ++claim) {
    SCOPED_TRACE("claim " + std::to_string(claim + 1));
    UntilTheClaim();
    offer->OnClaim();
    EXPECT_FALSE(offer->IsVisible());
    EXPECT_EQ(Profile().Gold, steps[claim].gold);
    EXPECT_EQ(Profile().Gem, steps[claim].gems);
    EXPECT_EQ(offer->currentRewardIndex(), steps[claim].next);
    for (int i = 0; i < 6; ++i) {
      const RewardInterItem& rung = *offer->rewardItems[static_cast<std::size_t>(i)];
      // Rungs below the next one count as claimed. After the sixth claim next is 0, so the marks
      // are gone from the whole ladder and the first rung is selected again.
      EXPECT_EQ(IsOn(rung.AlredyClaimImage), i < steps[claim].next) << "rung " << i;
      EXPECT_EQ(IsOn(rung.CheckImage), i < steps[claim].next) << "rung " << i;
      EXPECT_EQ(IsOn(rung.CurrentSelectItem), i == steps[claim].next) << "rung " << i;
      EXPECT_FALSE(rung.IsBouncing());
    }
    // Half a second past the cooldown, so the next offer is up when the loop waits for its claim.
    Seconds(IdleInterPanel::CURRENT_INTERVAL + 0.5);
  }
  EXPECT_EQ(offer->rewardItems[0]->priceText->text, "100");
  EXPECT_EQ(offer->rewardItems[2]->priceText->text, "5");
}

TEST_F(IdleInterPanelTest, AClaimWithNoRowForItsRungPaysNothingButStillLetsThePlayerGo) {
  UntilTheFirstOffer();
  UntilTheClaim();
  // Emptied only once the claim is ready, so that the missing row is met by OnClaim() and not
  // earlier. Clearing the log leaves just the warning from that call.
  rungRows.rawRewardInterDatas.clear();
  log.Clear();
  offer->OnClaim();
  EXPECT_EQ(Profile().Gold, 0);
  // An unpaid claim does not advance the ladder: the same rung stays next.
  EXPECT_EQ(offer->currentRewardIndex(), 0);
  EXPECT_FALSE(offer->IsVisible());
  EXPECT_TRUE(offer->isCoolDown()) << "the next offer is on its way";
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"IdleInterPanel: no reward row 0; nothing is paid"}));
}

struct FillCase {
  const char* name;
  std::size_t rows;
  std::vector<std::string> prices;
};

// Three rows would cover three rungs but fill none, while four fill the first four and leave the
// last two blank.
TEST_F(IdleInterPanelTest, OnlyATableOfMoreThanThreeRowsFillsTheRungsItHasRowsFor) {
  const std::vector<RawRewardInterData> shipped = rungRows.rawRewardInterDatas;
  const std::vector<FillCase> cases = {
      {"ThreeRowsFillNothing", 3, {"", "", "", "", "", ""}},
      {"FourRowsFillFourRungs", 4, {"100", "200", "5", "400", "", ""}},
      {"SixRowsFillEveryRung", 6, {"100", "200", "5", "400", "10", "800"}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    rungRows.rawRewardInterDatas.assign(shipped.begin(), shipped.begin() + static_cast<long>(c.rows));
    // A new panel is needed for each table size because the prices are filled in when a panel
    // starts, here in the Frame() below. It borrows the offer's rungs, whose texts are blanked
    // first so that earlier prices cannot pass for new ones.
    IdleInterPanel* fresh = Screen<IdleInterPanel>("Fresh");
    for (const auto& rung : offer->rewardItems) {
      rung->priceText->text = "";
      fresh->rewardItems.push_back(rung);
    }
    Frame();
    std::vector<std::string> prices;
    for (const auto& rung : fresh->rewardItems) prices.push_back(rung->priceText->text);
    EXPECT_EQ(prices, c.prices);
    world().Destroy(fresh->gameObject());
    Frame();
  }
}

}  // namespace
