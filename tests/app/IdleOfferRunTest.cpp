// The idle offer and the rating prompt played by script against the built game.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/TownRun.h"

namespace {

using enginetest::kChooseAvatar;

// Each test gives its own environment setting, since the two features need different ones: an ad
// key for the idle offer, and the test hooks for the rating prompt.
class IdleOfferRunTest : public enginetest::TownRun {
 protected:
  int Run(const std::string& script, const std::string& environment, const std::string& options = "") {
    return Play(script, 1, options, environment);
  }
};

TEST_F(IdleOfferRunTest, StandingIdleOpensTheOfferWithItsInterstitialAndTheClaimPaysTheFirstRung) {
  const std::string script = std::string(kChooseAvatar) +
                             "+0 wait screen name=IdleInterPanel shown=true within 130\n"
                             "+0 wait ad format=interstitial placement=idle_inter within 5\n"
                             "+0.5 tap IdleClaim\n"
                             "+0 wait screen name=IdleInterPanel shown=false within 2\n"
                             "+0.5 quit\n";
  ASSERT_EQ(Run(script, "TOWN_AD_SDK_KEY=e2e-key"), 0) << Stderr();
  // Starting at -1 makes a run that never showed the panel fail the lower bound. If it were shown
  // more than once, the last time would count.
  double shownAt = -1.0;
  for (const nlohmann::json& record : Trace("screen"))
    if (record["name"] == "IdleInterPanel" && record["shown"] == true) shownAt = record["time"];
  EXPECT_GE(shownAt, 120.0) << "two minutes of standing still";
  // The script waits up to 130 for the panel, so this tighter bound is what catches an offer that
  // opens late.
  EXPECT_LT(shownAt, 122.0);
  // Each comparison adds 0 or 1, so the sum counts the idle placement alone and leaves other ads
  // out.
  int idleInterstitials = 0;
  for (const nlohmann::json& record : Trace("ad")) idleInterstitials += record["placement"] == "idle_inter";
  EXPECT_EQ(idleInterstitials, 1);
  EXPECT_EQ(Store().GetInt("Gold"), 100) << "the first rung, saved as the game quits";
}

// The device option makes the store review fail, so five stars must fall back to opening the store
// page. The job completed by the script leads to the rating panel once its pay is claimed.
TEST_F(IdleOfferRunTest, FiveStarsWithTheStoreUnreachableOpenTheStorePageOnce) {
  const std::string script = std::string(kChooseAvatar) +
                             "+1 complete-job Driver 150 120\n"
                             "+0.5 tap BtnClaim\n"
                             "+0 wait screen name=RatingPanel shown=true within 5\n"
                             "+0.3 tap RateStar5\n"
                             "+0 wait url within 5\n"
                             "+2 quit\n";
  ASSERT_EQ(Run(script, "TOWN_TEST_HOOKS=1", "--device store-review=failure"), 0) << Stderr();
  std::vector<std::string> opened;
  for (const nlohmann::json& record : Trace("url")) opened.push_back(record["url"]);
  // Comparing the whole list also rules out a second opening, and the script plays on for 2 after
  // the first so that a repeat would be recorded.
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.town.game"});
  std::vector<std::string> steps;
  for (const nlohmann::json& record : Trace("review")) steps.push_back(record["step"]);
  EXPECT_EQ(steps, (std::vector<std::string>{"request", "request", "launch"}))
      << "prepared at start, again for the launch, both failing";
  EXPECT_EQ(Store().GetInt("rate"), 1);
}

}  // namespace
