/*
 * Plays the cashier's checkout from its keypad and checks what the player sees and what the shift
 * records. The CashierShop fixture builds the world; a test edits its tables or opens the
 * checkout, presses keys, lets simulated frames run, then reads the panel, the queue, the log and
 * the completions raised. Tests about how a basket is filled call SetInfor directly, while those
 * about serving go through OpenCheckout, which also brings the customers in. Time matters: a
 * basket lasts 10 seconds and the next follows half a second after it is settled, so the run
 * lengths sit around those two numbers.
 */
#include "jobs/cashier/CashierPanel.h"

#include <gmock/gmock.h>

#include <climits>
#include <optional>
#include <set>

#include "tests/jobs/cashier/CashierShop.h"

namespace {

using cashier_test::CashierShop;

struct ParseCase {
  const char* typed;
  std::optional<int> value;
};

TEST(CashierPanelParseTest, DigitsAreANumberAndAnythingElseOrPastTheIntRangeIsNot) {
  // 2147483647 is the largest int and still parses; one more must give no value instead of
  // wrapping to a negative number. The twenty-digit case is too long even for 64 bits, and 0012 is
  // decimal 12, not octal, which would be 10.
  for (const ParseCase& c :
       {ParseCase{"12", 12}, ParseCase{"0012", 12}, ParseCase{"0", 0}, ParseCase{"2147483647", INT_MAX},
        ParseCase{"2147483648", std::nullopt}, ParseCase{"99999999999999999999", std::nullopt},
        ParseCase{"", std::nullopt}, ParseCase{"-3", std::nullopt}, ParseCase{"1a", std::nullopt},
        ParseCase{" 7", std::nullopt}}) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(CashierPanel::ParseTotal(c.typed), c.value);
  }
}

class CashierPanelTest : public CashierShop {};

TEST_F(CashierPanelTest, TheRightTotalIsTheSumOfQuantityTimesUnitPriceOverTheShownLines) {
  for (int basket = 0; basket < 12; ++basket) {
    SCOPED_TRACE(basket);
    panel->SetInfor();
    int shown = 0;
    int sum = 0;
    for (int line = 1; line <= 4; ++line) {
      const std::string n = std::to_string(line);
      // A line that this basket does not use is not found by name, so it is skipped and adds
      // nothing to the sum.
      if (!world().Find("CashierLine" + n)) continue;
      ++shown;
      // The label reads like x3, so its first character is cut off before the number is parsed: x3
      // at a price of 5 adds 15.
      const int quantity = std::stoi(Text("LineQuantity" + n).substr(1));
      EXPECT_EQ(Text("LineQuantity" + n)[0], 'x');
      sum += quantity * std::stoi(Text("LinePrice" + n));
    }
    EXPECT_GE(shown, 2);
    EXPECT_LE(shown, 3) << "three grocery products";
    EXPECT_EQ(panel->totalPrice, sum);
  }
}

TEST_F(CashierPanelTest, TheNumberOfLinesFollowsTheShopsProducts) {
  struct Case {
    int products;
    std::set<int> lines;
  };
  // The sets must match exactly, so with six products the forty baskets have to show 2, 3 and 4
  // lines at least once and no other count. If the three counts are equally likely, missing one in
  // forty tries has a chance below one in a million.
  for (const Case& c : {Case{1, {1}}, Case{2, {2}}, Case{6, {2, 3, 4}}}) {
    SCOPED_TRACE(c.products);
    // With these rows a shown line is worth 2, so the total must be twice the number of lines:
    // three lines give 6.
    products.rawJobCashiers.assign(static_cast<std::size_t>(c.products),
                                   {ShopType::GroceryStore, ProdType{}, "Pear", 2, 1, 10});
    std::set<int> seen;
    for (int basket = 0; basket < 40; ++basket) {
      panel->SetInfor();
      int shown = 0;
      for (int line = 1; line <= 4; ++line) shown += world().Find("CashierLine" + std::to_string(line)) ? 1 : 0;
      seen.insert(shown);
      EXPECT_EQ(panel->totalPrice, 2 * shown);
    }
    EXPECT_EQ(seen, c.lines);
  }
}

TEST_F(CashierPanelTest, TypingShowsTheDigitsAndDeletingBackToNothingShowsThePromptInItsOwnStyle) {
  OpenCheckout();
  engine::Text* total = panel->txtTotal.Get();
  // The prompt's style is read before the first key, because typing changes both the colour and
  // the size.
  const engine::Color promptColour = total->color;
  const int promptSize = total->fontSize;
  Type("40");
  EXPECT_EQ(total->text, "40");
  EXPECT_EQ(total->color, engine::Color::White());
  EXPECT_EQ(total->fontSize, CashierPanel::kTypedFontSize);
  Press("KeyDelete");
  EXPECT_EQ(total->text, "4");
  Press("KeyDelete");
  EXPECT_EQ(total->text, CashierPanel::kPrompt);
  EXPECT_EQ(total->color, promptColour);
  EXPECT_EQ(total->fontSize, promptSize);
  Press("KeyDelete");
  EXPECT_EQ(total->text, CashierPanel::kPrompt);
}

TEST_F(CashierPanelTest, LeadingZerosStillMakeTheRightTotal) {
  // A single product priced 12 leaves one possible basket, so the total is known to be 12 before
  // the padded 0012 is typed.
  products.rawJobCashiers = {{ShopType::GroceryStore, ProdType{}, "Cake", 12, 1, 10}};
  OpenCheckout();
  ASSERT_EQ(panel->totalPrice, 12);
  Type("0012");
  Press("KeyEnter");
  EXPECT_EQ(panel->totalClientCount, 1);
  EXPECT_EQ(Text("TxtClientCount"), "1/2");
}

TEST_F(CashierPanelTest, EnterWithNothingTypedOnlySaysInvalidInput) {
  OpenCheckout();
  BotCashier* till = At(0);
  Run(2.0);
  // Read two seconds into the countdown: a lower value after Enter shows that the key neither
  // stopped nor refilled it.
  const float fill = panel->cooldownImage->fillAmount();
  Press("KeyEnter");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Invalid input"));
  EXPECT_TRUE(panel->IsBasketOpen());
  EXPECT_EQ(At(0), till) << "the customer stays at the till";
  Run(1.0);
  EXPECT_LT(panel->cooldownImage->fillAmount(), fill) << "the countdown runs on";
  EXPECT_EQ(panel->totalClientCount, 0);
}

TEST_F(CashierPanelTest, ANumberLongerThanTheKeypadHoldsKeepsItsFirstDigits) {
  OpenCheckout();
  Type("12345678");
  EXPECT_EQ(panel->currentInput, "123456");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CashierPanel: a total has at most 6 digits"));
}

TEST_F(CashierPanelTest, ARightTotalTypedTwiceCountsTheBasketOnce) {
  OpenCheckout();
  BotCashier* served = At(0);
  BotCashier* next = At(1);
  // Kept from the first basket so that the second entry repeats exactly the same number.
  const int total = panel->totalPrice;
  TypeTotal();
  // The basket is already settled here and the next one is not shown yet, so these keys must
  // neither count nor log a complaint.
  Type(std::to_string(total));
  Press("KeyEnter");
  EXPECT_EQ(panel->totalClientCount, 1);
  EXPECT_EQ(At(0), next) << "the queue moved up once";
  EXPECT_TRUE(Shows(served->fxHappy));
  EXPECT_EQ(Logged("Invalid input"), 0);
  Run(0.6);
  EXPECT_TRUE(panel->IsBasketOpen()) << "the next basket is shown half a second later";
  EXPECT_EQ(panel->currentInput, "") << "digits typed between baskets are not kept";
}

TEST_F(CashierPanelTest, ATimeoutSettlesTheBasketAsWrongAndKeepsTheTypedDigits) {
  OpenCheckout();
  BotCashier* served = At(0);
  Type("9");
  // A basket lasts 10 seconds, so 10.1 ends just past the timeout and well before the next basket.
  Run(10.1);
  EXPECT_FLOAT_EQ(panel->cooldownImage->fillAmount(), 0.0f);
  EXPECT_TRUE(Shows(served->fxAngry));
  EXPECT_NE(At(0), served);
  EXPECT_EQ(panel->totalClientCount, 0);
  EXPECT_EQ(panel->currentInput, "9");
  // The next basket opens at about 10.5 seconds and the clock now stands at 10.7, so 0.2 of its 10
  // seconds are gone and the fill is near 0.98.
  Run(0.6);
  EXPECT_TRUE(panel->IsBasketOpen());
  EXPECT_GT(panel->cooldownImage->fillAmount(), 0.95f) << "a fresh countdown";
}

TEST_F(CashierPanelTest, ServingTheTargetRaisesTheCompletionOnceWithoutPayingAndEndsTheShift) {
  OpenCheckout();
  TypeTotal();
  // The wait carries the test past the half-second gap; a total typed before the next basket is
  // shown would be ignored. The second right total reaches the target of two customers.
  Run(0.6);
  TypeTotal();
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].jobType, JobType::Cashier);
  EXPECT_EQ(completions[0].salary, 50);
  EXPECT_EQ(completions[0].experience, 15);
  EXPECT_EQ(jobs->currentJob, JobType::None);
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_TRUE(manager->spawnedBots.empty());
  EXPECT_FALSE(manager->cashing);
  EXPECT_EQ(panel->totalClientCount, 0);
  EXPECT_EQ(Logged("CanxelJobCashier"), 1);
  log.Clear();
  // Longer than a whole countdown plus the gap between baskets, so a timer left running after the
  // shift would show up as a new basket or a second completion.
  Run(12.0);
  EXPECT_EQ(Logged("Selected Mission ID: 1, Salary: 50"), 0) << "no basket after the last";
  EXPECT_EQ(completions.size(), 1u);
}

TEST_F(CashierPanelTest, WrongTotalsNeverLowerTheServedCount) {
  OpenCheckout();
  TypeTotal();
  Run(0.6);
  Type(std::to_string(panel->totalPrice + 1));
  Press("KeyEnter");
  EXPECT_EQ(panel->totalClientCount, 1);
  EXPECT_TRUE(completions.empty());
}

struct CancelCase {
  const char* name;
  bool byCloseButton;  // else by choosing another job
};

class CashierPanelCancelTest : public CashierPanelTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CashierPanelCancelTest, ACancelWhileOpenClosesTheScreenAndNothingOfTheShiftIsSettledLater) {
  OpenCheckout();
  TypeTotal();
  ASSERT_EQ(panel->totalClientCount, 1);
  // The handles are copied first because the cancel empties the manager's list; the copies let the
  // test see that the customers were switched off.
  std::vector<engine::Handle<BotCashier>> customers = manager->spawnedBots;
  if (GetParam().byCloseButton) Press("BtnCloseCashier");
  else Choose(JobType::Police);
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_EQ(panel->totalClientCount, 0);
  EXPECT_TRUE(manager->spawnedBots.empty());
  EXPECT_FALSE(player->isCannotMove);
  for (const auto& customer : customers) EXPECT_FALSE(customer->gameObject()->activeSelf());
  log.Clear();
  Run(12.0);
  EXPECT_EQ(Logged("Selected Mission ID: 1, Salary: 50"), 0);
  EXPECT_FALSE(panel->IsBasketOpen());
  Type("5");
  EXPECT_EQ(panel->currentInput, "") << "the keypad of a closed checkout does nothing";
  EXPECT_TRUE(completions.empty());
}

// The case name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cancels, CashierPanelCancelTest,
                         ::testing::Values(CancelCase{"CloseButton", true}, CancelCase{"AnotherJob", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CashierPanelTest, ABasketSettledWithNobodyAtTheTillStillMovesOn) {
  OpenCheckout();
  manager->HideAllBot();
  TypeTotal();
  EXPECT_EQ(panel->totalClientCount, 1);
  log.Clear();
  // With the queue empty, the next basket comes at 0.5 seconds, times out at 10.5 and is followed
  // by the third at 11.0. Stopping at 11.2 catches exactly two new baskets in the cleared log.
  Run(11.2);
  EXPECT_EQ(Logged("Selected Mission ID: 1, Salary: 50"), 2) << "the next basket timed out and a third is shown";
}

TEST_F(CashierPanelTest, NoMissionRowsShowNoBasket) {
  missions.rawCashierMissonDatas.clear();
  OpenCheckout();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RawCashierMissonData is null or empty!"));
  EXPECT_FALSE(panel->IsBasketOpen());
  Press("KeyEnter");
  // Enter without a basket is ignored altogether, unlike Enter with nothing typed on an open
  // basket, which warns.
  EXPECT_EQ(Logged("Invalid input"), 0);
}

TEST_F(CashierPanelTest, AShopWithoutProductsSaysSoAndTheCountdownStillSettlesTheBasket) {
  // First the table has rows for another shop only, then there is no table at all; both give the
  // same warning. The table is still gone when the checkout is opened below, so the timeout is
  // tested without products.
  for (const bool noTable : {false, true}) {
    SCOPED_TRACE(noTable);
    products.rawJobCashiers = {{ShopType::IcecreamShop, ProdType{}, "Cone", 2, 2, 10}};
    if (noTable) GameManager::Instance()->rawJobCashierData = nullptr;
    log.Clear();
    panel->SetInfor();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No job cashier data found for ShopType: GroceryStore"));
    EXPECT_TRUE(panel->IsBasketOpen());
  }
  OpenCheckout();
  BotCashier* served = At(0);
  Run(10.1);
  EXPECT_TRUE(Shows(served->fxAngry));
}

TEST_F(CashierPanelTest, AProductWithoutAPictureIsShownWithoutOne) {
  OpenCheckout();
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "CashierItem: no picture for " + std::string(EnumName(ProdType{}))));
  EXPECT_EQ(world().Find("LineIcon1")->GetComponent<engine::Image>()->sprite.Get(), nullptr);
  EXPECT_TRUE(panel->IsBasketOpen());
}

}  // namespace
