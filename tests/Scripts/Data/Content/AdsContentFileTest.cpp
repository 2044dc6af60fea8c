/*
 * Checks the reading of the advert settings: what the shipped file yields, which problem line a
 * given fault produces, and which values apply when settings are left out. ProblemsOf runs the
 * reader on a directory and turns its problems into text, handing back the setup on request.
 * Faults are made by editing a copy of the content, so the shipped file stays as it is. Whole
 * lists of lines are compared, so an unexpected extra problem fails a test as surely as a missing
 * one.
 */
#include "Scripts/Data/Content/AdsContentFile.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Scripts/Data/Content/ContentCopy.h"

namespace {

using Json = ContentCopy::Json;
using Kelt::Ads::AdsType;

// The reader reports through list, which fills problems, so the lines are built after Read
// returns. A caller that wants the setup passes read; the broken cases leave it null and look at
// the lines alone.
std::vector<std::string> ProblemsOf(const std::filesystem::path& directory, Kelt::Ads::AdsSetup* read = nullptr) {
  std::vector<ContentProblem> problems;
  ProblemList list(problems, AdsContentFile::kFile);
  Kelt::Ads::AdsSetup setup = AdsContentFile::Read(directory, list);
  if (read) *read = setup;
  std::vector<std::string> lines;
  for (const auto& problem : problems) lines.push_back(problem.ToString());
  return lines;
}

// These values are pinned to the shipped content, so a deliberate change there needs the same
// change here.
TEST(AdsContentFile, TheShippedConfigurationShowsBannersAppOpenAndInterstitialsThirtySecondsApart) {
  Kelt::Ads::AdsSetup setup;
  EXPECT_TRUE(ProblemsOf(ContentCopy::Shipped(), &setup).empty());
  const Kelt::Ads::AdsConfig& config = setup.adsConfig;
  EXPECT_TRUE(config.shouldShowBanner && config.shouldShowAppOpen && config.shouldShowInter);
  EXPECT_FALSE(config.shouldShowMREC);
  EXPECT_EQ(config.bannerPosition, engine::AdPosition::BottomCenter);
  EXPECT_EQ(config.appOpenAdsInterval, 30.0f);
  EXPECT_EQ(config.interAdsIntervalTime, 30.0f);
  EXPECT_EQ(config.checkReloadAdsInterval, 7.0f);
  // An alpha of 0 makes the banner's background fully transparent.
  EXPECT_EQ(config.bannerBackgroundColor.a, 0.0f);
  EXPECT_TRUE(setup.adsNetworkConfig.extras.empty());
  EXPECT_EQ(setup.AndroidUnitId.at(AdsType::Rewarded), "android-reward");
  EXPECT_EQ(setup.IOSUnitId.at(AdsType::AppOpen), "ios-app-open");
}

struct BrokenCase {
  const char* name;
  std::function<void(Json&)> edit;
  std::vector<std::string> expected;
};

// Each fault names where it is; the rest of the file is still read.
TEST(AdsContentFile, EveryFaultIsReportedWithWhereItIs) {
  // Each case starts from the shipped file, which reads without problems, so the lines it expects
  // come from its own edit.
  const std::vector<BrokenCase> cases = {
      {"another module",
       [](Json& j) { j["adsNetworkConfig"]["adsModule"] = "YodoAds"; },
       {"ads.json: adsNetworkConfig.adsModule must be ApplovinMax: no other ad module exists"}},
      {"a key in content",
       [](Json& j) { j["adsNetworkConfig"]["extras"] = {"secret"}; },
       {"ads.json: adsNetworkConfig.extras must be empty: the service key is never written in content (set "
        "TOWN_AD_SDK_KEY)"}},
      {"a loaded format without a unit id",
       [](Json& j) { j["IOSUnitId"].erase("Rewarded"); },
       {"ads.json: IOSUnitId has no unit id for Rewarded"}},
      {"a wanted rectangle without a unit id",
       [](Json& j) {
         // The shipped file leaves the rectangle off, so it has to be switched on for its unit id
         // to matter. The edit touches the Android ids alone, and no line for IOSUnitId is
         // expected.
         j["adsConfig"]["shouldShowMREC"] = true;
         j["AndroidUnitId"]["MREC"] = "";
       },
       {"ads.json: AndroidUnitId has no unit id for MREC"}},
      {"an unknown format",
       [](Json& j) { j["AndroidUnitId"]["Video"] = "android-video"; },
       {"ads.json: AndroidUnitId.Video is no AdsType"}},
      {"an unknown place",
       [](Json& j) { j["adsConfig"]["bannerPosition"] = "Bottom"; },
       {"ads.json: adsConfig.bannerPosition \"Bottom\" is no BannerPosition"}},
      {"a negative gap",
       [](Json& j) { j["adsConfig"]["appOpenAdsInterval"] = -1; },
       {"ads.json: adsConfig.appOpenAdsInterval must be 0 or more"}},
      {"a misspelt setting",
       [](Json& j) { j["adsConfig"]["shouldShowBaner"] = true; },
       {"ads.json: adsConfig.shouldShowBaner is no setting of the advert configuration"}},
      {"a switch that is no switch",
       [](Json& j) { j["adsConfig"]["isTestAds"] = "no"; },
       {"ads.json: adsConfig.isTestAds must be true or false"}},
      {"a colour without alpha",
       [](Json& j) {
         // All three numbers lie within 0 to 1, so the fault is the count: the fourth, alpha, is
         // not filled in by default.
         j["adsConfig"]["bannerBackgroundColor"] = {1, 1, 1};
       },
       {"ads.json: adsConfig.bannerBackgroundColor must be four numbers from 0 to 1 (red, green, blue, alpha)"}},
  };
  for (const BrokenCase& broken : cases) {
    SCOPED_TRACE(broken.name);
    // A new copy for each case keeps one edit from showing up in the next case's problems.
    ContentCopy content("ads");
    content.Edit(AdsContentFile::kFile, broken.edit);
    EXPECT_EQ(ProblemsOf(content.Directory()), broken.expected);
  }
}

TEST(AdsContentFile, LeftOutSettingsKeepTheirDefaults) {
  ContentCopy content("ads-defaults");
  // The object stays but is emptied, so each setting in it is left out at once, and that alone is
  // no problem.
  content.Edit(AdsContentFile::kFile, [](Json& j) { j["adsConfig"] = Json::object(); });
  Kelt::Ads::AdsSetup setup;
  EXPECT_TRUE(ProblemsOf(content.Directory(), &setup).empty());
  EXPECT_EQ(setup.adsConfig.checkReloadAdsInterval, 7.0f);
  // The shipped file has the banner on and at the bottom centre, so false and TopLeft can only be
  // defaults. The interval of 7 above is the same in both.
  EXPECT_FALSE(setup.adsConfig.shouldShowBanner);
  EXPECT_EQ(setup.adsConfig.bannerPosition, engine::AdPosition::TopLeft);
}

}  // namespace
