/*
 * Steps a counting label through time and checks its number, size and colour on the way. Bind
 * gives the counter its label, pulse colour and number format, Show sets a number at once, and
 * CountTo waits one second before the count and the pulse start together. The count finishes
 * before the pulse does, so the tests read them at separate moments.
 */
#include "Scripts/UI/InGame/CountingLabel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/object/Transform.h"
#include "support/EngineFixture.h"

namespace {

constexpr double kFrame = 1.0 / 100;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
const engine::Color kBase{0.9f, 0.8f, 0.1f, 1.0f};
const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

::testing::AssertionResult Near(engine::Color actual, engine::Color expected) {
  // The largest difference among the four channels decides, so one wrong channel is enough to
  // fail.
  const float gap = std::max({std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g),
                              std::fabs(actual.b - expected.b), std::fabs(actual.a - expected.a)});
  if (gap < 0.01f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "colour off by " << gap;
}

// A label showing a number in plain digits, its base colour a yellow.
class CountingLabelTest : public enginetest::EngineTest {
 protected:
  CountingLabelTest() {
    label = world().CreateObject("GoldText")->AddComponent<engine::Text>();
    label->color = kBase;
    counter.Bind(label, kGreen, [](int value) { return "n" + std::to_string(value); });
    // Runs a frame that takes no time, so each test starts with the clock unmoved.
    Frame(0.0);
  }

  // Steps until the clock has run this many seconds more.
  void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
  float Scale() const { return label->transform()->localScale().x; }

  engine::Text* label = nullptr;
  CountingLabel counter;
};

TEST_F(CountingLabelTest, AChangeWaitsASecondThenPulsesAndCountsToTheNewNumber) {
  counter.Show(1200);
  counter.CountTo(1700);
  // 99 steps, one short of the end of the wait.
  Run(0.99);
  EXPECT_EQ(label->text, "n1200");
  EXPECT_EQ(Scale(), 1.0f);
  Run(0.21);  // 1.2 s: grown and green, counting
  EXPECT_NEAR(Scale(), 1.5f, 0.01f);
  EXPECT_TRUE(Near(label->color, kGreen));
  EXPECT_GT(counter.shown(), 1200);
  EXPECT_LT(counter.shown(), 1700);
  Run(0.35);  // 1.55 s: the count is done, the pulse holds
  EXPECT_EQ(label->text, "n1700");
  EXPECT_NEAR(Scale(), 1.5f, 0.01f);
  Run(0.5);  // 2.05 s: back to its size and colour
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_EQ(label->color, kBase);
  EXPECT_EQ(counter.shown(), 1700);
}

TEST_F(CountingLabelTest, AChangeDuringACountRestartsFromTheNumberShownThen) {
  counter.Show(0);
  counter.CountTo(1000);
  Run(1.15);  // mid count and mid pulse
  const int reached = counter.shown();
  ASSERT_GT(reached, 0);
  ASSERT_LT(reached, 1000);
  // The new target ends the running count and pulse at once: size and colour go back, but the
  // number stays where it had got to, and a full second of waiting begins again.
  counter.CountTo(400);
  EXPECT_EQ(label->text, "n" + std::to_string(reached));
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_EQ(label->color, kBase);  // the next pulse returns here, not to a green caught mid-pulse
  Run(1.0);
  EXPECT_EQ(counter.shown(), reached);
  Run(0.02);
  EXPECT_LT(counter.shown(), reached);
  EXPECT_GT(counter.shown(), 400);
  Run(1.0);
  EXPECT_EQ(label->text, "n400");
  EXPECT_EQ(label->color, kBase);
  EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(CountingLabelTest, ACountEndsExactlyOnItsNumberAtThe32BitLimits) {
  // From top to bottom is a distance of 4294967295, more than an int can hold. As a float the top
  // rounds to 2147483648, one above the limit, so the last step has to land on the exact integer.
  const struct {
    const char* name;
    int from;
    int to;
  } cases[] = {{"UpToTheTop", kIntMax - 647, kIntMax},
               {"FromNothingToTheTop", 0, kIntMax},
               {"TopToBottom", kIntMax, kIntMin},
               {"DownToTheBottom", kIntMin + 5, kIntMin}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    counter.Show(c.from);
    counter.CountTo(c.to);
    Run(1.6);
    EXPECT_EQ(label->text, "n" + std::to_string(c.to));
  }
}

TEST_F(CountingLabelTest, ALabelDestroyedMidCountEndsItQuietly) {
  counter.Show(5);
  counter.CountTo(50);
  Run(1.1);
  world().Destroy(label->gameObject());
  // Lets the destruction take effect before the number is noted.
  Frame(kFrame);
  const int left = counter.shown();
  Run(1.0);
  EXPECT_EQ(counter.shown(), left);
  // A new count on a destroyed label must not start either, so the number never moves towards 9.
  counter.CountTo(9);
  Run(1.6);
  EXPECT_EQ(counter.shown(), left);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
