#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Data/JobProgressText.h"
#include "engine/store/SqliteSettingsStore.h"
#include "support/TownRun.h"

namespace {

// The cashier job played by scripts against the built game: the board, the walk
// to the stand point, the take-job button and the checkout's keypad. A first
// run reads each basket off the screen with probes and types a wrong total; a
// second run with the same seed plays the same shift typing each basket's total
// worked out from what the first run read, at the same moments.
class CashierRunTest : public enginetest::TownRun {
 protected:
  static constexpr int kBaskets = 8;  // enough for the largest served target of the mission rows
  static constexpr const char* kToTheTill =
      "2 tap BtnJobs\n"
      "+0 wait screen name=JobPanel shown=true within 5\n"
      "+0.5 tap JobItem_Cashier\n"
      "+0 wait event name=JobEvent type=Cashier within 5\n"
      "+0.3 tap BtnCloseJobPanel\n"
      "+0 wait screen name=JobPanel shown=false within 5\n"
      "+0.5 walk-to PointPlayerStandingCashier within 60\n"
      "+0.3 tap BtnTakeJobCashier\n"
      "+0 wait screen name=CashierPanel shown=true within 60\n";

  // What a basket's screen showed: its target ("0/3") and the right total of its lines.
  struct Basket {
    int target = 0;
    int total = 0;
  };

  // The probes of one basket, then the typed digits and enter, always half a second after the probes.
  static std::string BasketLines(const std::string& digits) {
    std::ostringstream lines;
    lines << "+0.7 probe TxtClientCount\n";  // the basket comes half a second after the last

    for (int n = 1; n <= 4; ++n)
      lines << "+0 probe CashierLine" << n << "\n+0 probe LineQuantity" << n << "\n+0 probe LinePrice" << n << "\n";
    for (const char digit : digits) lines << "+0.05 tap Key" << digit << "\n";
    lines << "+" << 0.5 - 0.05 * static_cast<double>(digits.size()) << " tap KeyEnter\n";
    return lines.str();
  }

  int Run(const std::string& script) { return Play(enginetest::kChooseAvatar + std::string(kToTheTill) + script, 3); }
  // Each basket as the probes read it: the served target after the slash, and quantity times unit price summed
  // over the lines shown.
  std::vector<Basket> Baskets() const {
    std::vector<Basket> baskets;
    std::map<std::string, nlohmann::json> seen;
    const auto close = [&] {
      if (seen.empty()) return;
      Basket basket;
      const std::string count = seen["TxtClientCount"]["text"];
      basket.target = std::stoi(count.substr(count.find('/') + 1));
      for (int n = 1; n <= 4; ++n) {
        const std::string i = std::to_string(n);
        if (!seen["CashierLine" + i]["active"].get<bool>()) continue;
        const std::string quantity = seen["LineQuantity" + i]["text"];
        basket.total += std::stoi(quantity.substr(1)) * std::stoi(seen["LinePrice" + i]["text"].get<std::string>());
      }
      baskets.push_back(basket);
      seen.clear();
    };
    for (const nlohmann::json& probe : Trace("probe")) {
      if (probe["name"] == "TxtClientCount") close();
      seen[probe["name"].get<std::string>()] = probe;
    }
    close();
    return baskets;
  }
};

TEST_F(CashierRunTest, AShiftOfRightTotalsIsPaidOnClaimAndAShiftOfWrongOnesPaysNothing) {
  std::string wrong;
  for (int i = 0; i < kBaskets; ++i) wrong += BasketLines("0");
  ASSERT_EQ(Run(wrong + "+1 quit\n"), 0) << Stderr();
  const std::vector<Basket> baskets = Baskets();
  ASSERT_EQ(baskets.size(), static_cast<std::size_t>(kBaskets));
  EXPECT_TRUE(Completions(Trace()).empty());
  {
    engine::SqliteSettingsStore store = Store();
    EXPECT_EQ(store.GetInt("Gold"), 0);
    EXPECT_EQ(JobProgressText::Read(store.GetString("job_progress"))[JobType::Cashier].Experience, 0);
  }

  // Served right, the i-th basket (from 1) brings the count to i; the shift ends at the first that meets its target.
  std::string right;
  std::size_t served = 0;
  while (served < baskets.size()) {
    right += BasketLines(std::to_string(baskets[served].total));
    ++served;
    if (static_cast<int>(served) >= baskets[served - 1].target) break;
  }
  ASSERT_GE(static_cast<int>(served), baskets[served - 1].target) << "a target within the baskets read";
  ForgetTheSave();
  ASSERT_EQ(Run(right + "+0 wait event name=JobCompletionEvent within 5\n"
                        "+0.5 tap BtnClaim\n"
                        "+0 wait screen name=JobCompletePanel shown=false within 10\n"
                        "+1 quit\n"),
            0)
      << Stderr();
  const std::vector<std::string> paid = Completions(Trace());
  ASSERT_EQ(paid.size(), 1u);
  std::istringstream terms(paid[0]);
  std::string job;
  int salary = 0;
  int experience = 0;
  terms >> job >> salary >> experience;
  EXPECT_EQ(job, "Cashier");
  engine::SqliteSettingsStore store = Store();
  EXPECT_EQ(store.GetInt("Gold"), salary) << "paid once, by the claim";
  EXPECT_EQ(JobProgressText::Read(store.GetString("job_progress"))[JobType::Cashier].Experience, experience);
}

}  // namespace
