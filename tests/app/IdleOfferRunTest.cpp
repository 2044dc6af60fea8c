// The idle offer and the rating prompt played by script against the built game.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/store/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kChooseAvatar =
    "0 wait screen name=SelectAvaPanel shown=true within 10\n+0.1 tap BtnConfirmAvatar\n";

class IdleOfferRunTest : public ::testing::Test {
 protected:
  IdleOfferRunTest()
      : dir_(fs::temp_directory_path() / ("town-idle-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~IdleOfferRunTest() override { fs::remove_all(dir_); }

  int Run(const std::string& script, const std::string& environment, const std::string& options = "") {
    std::ofstream(dir_ / "script.txt") << script;
    const std::string command = environment + " timeout 60 " + std::string(TOWN_BINARY) +
                                " --headless --fast --seed 1 " + options + " --script " +
                                (dir_ / "script.txt").string() + " --trace " + (dir_ / "trace.jsonl").string() +
                                " --data " + (dir_ / "data").string() + " 2>" + (dir_ / "stderr.txt").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Stderr() const {
    std::ifstream in(dir_ / "stderr.txt");
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<nlohmann::json> Trace(const std::string& kind) const {
    std::vector<nlohmann::json> records;
    std::ifstream in(dir_ / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
      nlohmann::json record = nlohmann::json::parse(line);
      if (record["kind"] == kind) records.push_back(std::move(record));
    }
    return records;
  }
  engine::SqliteSettingsStore Store() const {
    return engine::SqliteSettingsStore((dir_ / "data/settings.db").string());
  }

 private:
  fs::path dir_;
};

TEST_F(IdleOfferRunTest, StandingIdleOpensTheOfferWithItsInterstitialAndTheClaimPaysTheFirstRung) {
  const std::string script = std::string(kChooseAvatar) +
                             "+0 wait screen name=IdleInterPanel shown=true within 130\n"
                             "+0 wait ad format=interstitial placement=idle_inter within 5\n"
                             "+0.5 tap IdleClaim\n"
                             "+0 wait screen name=IdleInterPanel shown=false within 2\n"
                             "+0.5 quit\n";
  ASSERT_EQ(Run(script, "TOWN_AD_SDK_KEY=e2e-key"), 0) << Stderr();
  double shownAt = -1.0;
  for (const nlohmann::json& record : Trace("screen"))
    if (record["name"] == "IdleInterPanel" && record["shown"] == true) shownAt = record["time"];
  EXPECT_GE(shownAt, 120.0) << "two minutes of standing still";
  EXPECT_LT(shownAt, 122.0);
  int idleInterstitials = 0;
  for (const nlohmann::json& record : Trace("ad")) idleInterstitials += record["placement"] == "idle_inter";
  EXPECT_EQ(idleInterstitials, 1);
  EXPECT_EQ(Store().GetInt("Gold"), 100) << "the first rung, saved as the game quits";
}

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
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.town.game"});
  std::vector<std::string> steps;
  for (const nlohmann::json& record : Trace("review")) steps.push_back(record["step"]);
  EXPECT_EQ(steps, (std::vector<std::string>{"request", "request", "launch"}))
      << "prepared at start, again for the launch, both failing";
  EXPECT_EQ(Store().GetInt("rate"), 1);
}

}  // namespace
