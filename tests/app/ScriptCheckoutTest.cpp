#include "app/town/ScriptCheckout.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/town/Script.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/Text.h"
#include "support/ScreenWidgets.h"

namespace {

// A basket as its lines show it: quantity label and unit-price label.
using Basket = std::vector<std::pair<std::string, std::string>>;

// A checkout screen of four basket lines and a keypad. Enter settles the
// typed total and, half a second later, shows the next basket; after the
// last it closes, as the shift's end does.
class ScriptCheckoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.System<engine::PointerSystem>();
    engine::GameObject* canvas = enginetest::MakeCanvas(engine.world(), "hud");
    panel = Widget(ScriptCheckout::kPanel, canvas, {0, 0, 1920, 1080});
    for (int n = 1; n <= ScriptCheckout::kLines; ++n) {
      const std::string i = std::to_string(n);
      engine::GameObject* line = Widget("CashierLine" + i, panel, {100, 1000.0f - 100.0f * n, 600, 80});
      quantities.push_back(Widget("LineQuantity" + i, line, {0, 0, 100, 80})->AddComponent<engine::Text>());
      prices.push_back(Widget("LinePrice" + i, line, {200, 0, 100, 80})->AddComponent<engine::Text>());
    }
    // Keys are 60 wide and 80 apart. Key 9 ends at x 1780 and Enter starts at 1800, so no two
    // buttons overlap and a tap can hit just one.
    for (int digit = 0; digit <= 9; ++digit)
      Key("Key" + std::to_string(digit), 1000.0f + 80.0f * digit, [this, digit] { typed += std::to_string(digit); });
    // Clearing the typed digits keeps one basket's total from running into the next. The old
    // basket stays on screen until the delay is over, so the command has to cope with a basket it
    // has already settled.
    Key(ScriptCheckout::kEnter, 1800, [this] {
      settled.push_back(typed);
      typed.clear();
      nextBasketAt = now + 0.5;
    });
  }

  engine::GameObject* Widget(const std::string& name, engine::GameObject* parent, engine::Rect rect) {
    return enginetest::MakeWidget(engine.world(), name, parent, rect);
  }
  void Key(const std::string& name, float x, std::function<void()> pressed) {
    Widget(name, panel, {x, 100, 60, 60})->AddComponent<engine::Button>()->onClick.AddListener(std::move(pressed));
  }
  // Shows the next basket, or closes the screen after the last.
  void ShowNextBasket() {
    if (baskets.empty()) {
      panel->SetActive(false);
      return;
    }
    // Copied, because the erase below would leave a reference dangling.
    const Basket basket = baskets.front();
    baskets.erase(baskets.begin());
    for (std::size_t i = 0; i < quantities.size(); ++i) {
      // The label's parent is its basket line. Lines beyond the basket are hidden but keep their
      // old labels: after a basket of three, one of two leaves "x4" and "3" on the hidden third
      // line, and they must not be added.
      quantities[i]->gameObject()->transform()->parent()->gameObject()->SetActive(i < basket.size());
      if (i >= basket.size()) continue;
      quantities[i]->text = basket[i].first;
      prices[i]->text = basket[i].second;
    }
  }

  // Runs the script at 60 frames a second for up to seconds; returns the error, if any.
  std::string Run(const std::string& text, double seconds) {
    std::istringstream in(text);
    std::string error;
    std::optional<Script> script = Script::Parse(in, ScriptCommands::Defaults(), error);
    if (!script) return error;
    for (; now <= seconds && !script->Finished(); now += 1.0 / 60.0) {
      // A due basket is put up before the script runs, so the script sees it in the same frame.
      // The time is cleared first, so the basket is shown once.
      if (nextBasketAt && now >= *nextBasketAt) {
        nextBasketAt.reset();
        ShowNextBasket();
      }
      context.now = now;
      if (!script->RunDue(now, context, error)) return error;
      context.pointers.Advance(engine, now);
      clock.Advance(1.0 / 60.0);
      engine.Step();
    }
    // Running out of time gives a text as well, so a script that never finishes cannot pass for
    // success.
    return script->Finished() ? "" : "still serving";
  }

  // Members are initialised in the order they are declared: the clock must come before the engine
  // built on it, and the engine before the context.
  engine::ManualClock clock;
  engine::Engine engine{clock};
  engine::GameObject* panel = nullptr;
  std::vector<engine::Text*> quantities;
  std::vector<engine::Text*> prices;
  std::vector<Basket> baskets;
  std::string typed;
  std::vector<std::string> settled;
  std::optional<double> nextBasketAt;
  double now = 0.0;
  ScriptContext context{engine, {}, 0.0};
};

TEST_F(ScriptCheckoutTest, EachBasketIsSettledWithTheTotalItsShownLinesAddUpToUntilTheCheckoutCloses) {
  // The totals are 2*15 + 1*120 + 4*3 = 162 and 3*7 + 10*25 = 271. The second basket is shorter,
  // so it also shows that hidden lines are left out.
  baskets = {{{"x2", "15"}, {"x1", "120"}, {"x4", "3"}}, {{"x3", "7"}, {"x10", "25"}}};
  ShowNextBasket();
  EXPECT_EQ(Run("0 serve-checkout CashierPanel within 10\n", 10.0), "");
  EXPECT_EQ(settled, (std::vector<std::string>{"162", "271"}));
  EXPECT_FALSE(panel->activeSelf());
}

// The first case has no basket, so ShowNextBasket closes the panel before the script starts. The
// others spoil a quantity label: "x" has no number and "2" lacks the x.
TEST_F(ScriptCheckoutTest, NoCheckoutOrABasketWithoutNumbersFailsNamingTheLine) {
  struct Case {
    const char* problem;
    Basket basket;
  };
  const Case cases[] = {
      {"no checkout 'CashierPanel' is open", {}},
      {"basket line 2 shows no quantity and price to add up", {{"x2", "15"}, {"x", "120"}}},
      {"basket line 1 shows no quantity and price to add up", {{"2", "15"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    // The fixture is shared by the cases, so the time goes back to 0 and the panel, closed by the
    // first case, is opened again.
    now = 0.0;
    panel->SetActive(true);
    baskets = c.basket.empty() ? std::vector<Basket>{} : std::vector<Basket>{c.basket};
    ShowNextBasket();
    EXPECT_EQ(Run("0 serve-checkout CashierPanel\n", 5.0),
              std::string("script line 1: ") + c.problem + ": 0 serve-checkout CashierPanel");
    EXPECT_TRUE(settled.empty());
  }
}

TEST_F(ScriptCheckoutTest, AShiftThatOutlastsItsLimitStopsTheRunNamingTheLine) {
  // With half a second after each Enter, twenty baskets need well over the 2 seconds allowed. At
  // least two settled totals show that the command was serving until the limit, not stuck at the
  // start.
  baskets = std::vector<Basket>(20, Basket{{"x1", "1"}});
  ShowNextBasket();
  EXPECT_EQ(Run("0 serve-checkout CashierPanel within 2\n", 10.0),
            "script line 1: did not serve every basket of 'CashierPanel' within 2 s: 0 serve-checkout CashierPanel "
            "within 2");
  EXPECT_GE(settled.size(), 2u);
}

}  // namespace
