/*
 * Drives the clock panel by hand-stepped frames, an in-memory store and a settable local clock,
 * and checks its minutes, text, sky and icon. Game minutes count from 09:00, one for each real
 * second, and wrap at 1440. Two sources of time stay apart: frames move the running count, while
 * SetNow moves the local time that is saved and from which the time away is worked out. A test
 * that restarts the panel therefore sets the clock before StartPanel.
 */
#include "town/clock/TimerPanel.h"

#include <gmock/gmock.h>

#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Data/PlayerPrefsExtension.h"
#include "engine/render/RenderSettings.h"
#include "tests/town/clock/ClockFixture.h"

namespace {

using namespace std::chrono_literals;
using engine::LogLevel;

class TimerPanelTest : public ClockFixture {
 protected:
  // What the panel shows: the text, and the sky and icon of one part of the day.
  void ExpectShown(const TimerPanel& panel, const std::string& text, SkyboxType part) {
    EXPECT_EQ(panel.timeText->text, text);
    const engine::Material* sky = engine::RenderSettings::skybox();
    // This leaves only the helper, not the calling test; it guards the dereference below.
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->Name(), part == SkyboxType::Day         ? ClockPanelPrefab::kSkyDay
                           : part == SkyboxType::Afternoon ? ClockPanelPrefab::kSkyAfternoon
                                                           : ClockPanelPrefab::kSkyNight);
    EXPECT_EQ(panel.icon->sprite.Get(), sprites->spriteSkybox.at(part));
  }
};

TEST_F(TimerPanelTest, ANewProfileStartsAtNineUnderTheDaySkyAndRunsAMinuteARealSecond) {
  TimerPanel* panel = StartPanel();
  ExpectShown(*panel, "09:00", SkyboxType::Day);
  // 419 seconds in quarter-second frames are 419 game minutes, and 09:00 plus 6 h 59 min is 15:59.
  // The 0.001 s of the starting frame keeps the count just past a whole minute.
  Frames(419 * 4, 0.25);
  ExpectShown(*panel, "15:59", SkyboxType::Day);
  Frames(4, 0.25);
  ExpectShown(*panel, "16:00", SkyboxType::Afternoon);
  EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

// The minutes count from 09:00, not from midnight: 900 is 15 hours on, so 00:00.
struct HourCase {
  const char* name;
  double minutes;
  const char* text;
  SkyboxType part;
};

// The sky turns at the real hour, so 18:30 is afternoon only at its first instant.
TEST_F(TimerPanelTest, EachHourShowsItsTimeSkyAndIcon) {
  // The cases sit on both sides of each change of sky. At 570.5 the text drops the half minute and
  // still reads 18:30, but the sky goes by the fraction and is already night.
  const std::vector<HourCase> cases = {
      {"StartOfTheFirstDay", 0, "09:00", SkyboxType::Day},
      {"LastDayMinute", 419, "15:59", SkyboxType::Day},
      {"FourInTheAfternoon", 420, "16:00", SkyboxType::Afternoon},
      {"HalfPastSixIsStillAfternoon", 570, "18:30", SkyboxType::Afternoon},
      {"WithinHalfPastSixIsNight", 570.5, "18:30", SkyboxType::Night},
      {"OneMinuteLaterIsNight", 571, "18:31", SkyboxType::Night},
      {"Midnight", 900, "00:00", SkyboxType::Night},
      {"JustBeforeDawn", 1199, "04:59", SkyboxType::Night},
      {"DawnHasTheAfternoonSky", 1200, "05:00", SkyboxType::Afternoon},
      {"JustBeforeEight", 1379, "07:59", SkyboxType::Afternoon},
      {"EightIsDay", 1380, "08:00", SkyboxType::Day},
      {"LastInstantOfTheDay", 1439.99, "08:59", SkyboxType::Day},
  };
  TimerPanel* panel = StartPanel();
  for (const HourCase& c : cases) {
    SCOPED_TRACE(c.name);
    panel->SetGameMinutes(c.minutes);
    // Called directly instead of running a frame, which would add time and push 570 past its
    // boundary.
    panel->UpdateLightingAndSkybox();
    ExpectShown(*panel, c.text, c.part);
  }
}

struct StoredCase {
  const char* name;
  std::optional<std::string> lastPlayed;  // none: not stored
  std::optional<float> minutes;           // none: not stored
  std::chrono::seconds away;              // from kMorning to the start
  double expected;
  const char* warning;  // the one warning, or null for none
};

// The same instant as kMorning; the two must change together, or the time away in the cases below
// is wrong.
const std::string kMorningText = "2026-03-01T09:00:00Z";

TEST_F(TimerPanelTest, AStartAddsTheTimeAwayToTheStoredMinutesAndReadsBadValuesSafely) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // The expected value is the stored minutes plus the seconds away, modulo 1440: 60 + 3600 = 3660,
  // less two days, is 780. The huge value is a multiple of 128, so a float holds it exactly and
  // 1024 remains. The century is whole days less 7 seconds, and 86400 is a multiple of 1440, so
  // 1440 - 7 = 1433 remains.
  const std::vector<StoredCase> cases = {
      {"NoLastPlayTimeStartsAtNine", std::nullopt, 500.0f, 3600s, 0, nullptr},
      {"QuitAtTenAndBackAnHourLaterIsTenAtNight", kMorningText, 60.0f, 3600s, 780, nullptr},
      {"NoStoredMinutesCountFromNine", kMorningText, std::nullopt, 600s, 600, nullptr},
      {"AClockSetBackAddsNothing", kMorningText, 60.0f, -3600s, 60, nullptr},
      {"AnUnreadableLastPlayTimeKeepsTheMinutesAndAddsNothing", "yesterday", 60.0f, 3600s, 60,
       "Stored LastPlayedTime is no date: \"yesterday\""},
      {"StoredNotANumberIsZero", kMorningText, nan, 0s, 0,
       "TimerPanel: stored GameMinutes is nan; the clock starts from 0"},
      {"StoredInfinityIsZero", kMorningText, -inf, 120s, 120,
       "TimerPanel: stored GameMinutes is -inf; the clock starts from 0"},
      {"NegativeMinutesComeIntoTheDay", kMorningText, -60.0f, 0s, 1380, nullptr},
      {"HugeMinutesComeIntoTheDay", kMorningText, 1440.0f * 1048576.0f + 1024.0f, 0s, 1024, nullptr},
      {"ACenturyAwayComesIntoTheDay", "1926-03-01T09:00:07Z", 0.0f, 0s, 1433, nullptr},
  };
  TimerPanel* panel = StartPanel();
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One panel serves all the cases, so keys left by the last one must go before an absent value
    // can be tested.
    store.DeleteAll();
    if (c.lastPlayed) store.SetString("LastPlayedTime", *c.lastPlayed);
    if (c.minutes) store.SetFloat("GameMinutes", *c.minutes);
    SetNow(kMorning + c.away);
    log.Clear();
    panel->LoadSavedTime();
    EXPECT_NEAR(panel->GameMinutes(), c.expected, 1e-6);
    // The tolerance above would let a tiny negative value pass for 0; the range is checked
    // exactly, with 1440 itself excluded.
    EXPECT_GE(panel->GameMinutes(), 0.0);
    EXPECT_LT(panel->GameMinutes(), TimerPanel::kMinutesPerDay);
    if (c.warning) EXPECT_THAT(log.Texts(LogLevel::Warning), ::testing::ElementsAre(c.warning));
    else EXPECT_THAT(log.Texts(LogLevel::Warning), ::testing::IsEmpty());
  }
}

TEST_F(TimerPanelTest, QuittingAtTenAndStartingAnHourLaterShowsTenAtNightUnderTheNightSky) {
  TimerPanel* first = StartPanel();
  first->SetGameMinutes(60);
  // The shutdown makes the panel save. No frame runs after SetGameMinutes, so exactly 60 is
  // stored.
  engine.Shutdown();
  EXPECT_EQ(store.GetString("LastPlayedTime"), DateTimeText::FormatLocal(kMorning));
  EXPECT_EQ(store.GetFloat("GameMinutes"), 60.0f);
  world().Destroy(first->gameObject());
  SetNow(kMorning + 1h);
  TimerPanel* second = StartPanel();
  ExpectShown(*second, "22:00", SkyboxType::Night);
}

// A screen over the town hides the clock; it must still count and still save.
TEST_F(TimerPanelTest, AHiddenPanelStaysActiveCountsAndSavesOnPause) {
  TimerPanel* panel = StartPanel();
  panel->Hide();
  Frames(40, 0.25);
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_TRUE(panel->isActiveAndEnabled());
  EXPECT_NEAR(panel->GameMinutes(), 10.0, 0.01);
  // Starting may already have flushed, so only a rise in the count shows that the pause did.
  const int flushes = store.FlushCount();
  // Moved before the pause, because the pause saves the current local time. The count stays near
  // 10, as it follows frames and not this clock.
  SetNow(kMorning + 5min);
  engine.SetPaused(true);
  EXPECT_GT(store.FlushCount(), flushes);
  EXPECT_NEAR(store.GetFloat("GameMinutes"), 10.0f, 0.01f);
  EXPECT_EQ(PlayerPrefsExtension::GetDateTime("LastPlayedTime"), kMorning + 5min);
}

// The time in the background is counted by the next start only.
TEST_F(TimerPanelTest, ResumingAddsNothingForTheTimeInTheBackground) {
  TimerPanel* panel = StartPanel();
  panel->SetGameMinutes(100);
  engine.SetPaused(true);
  SetNow(kMorning + 1h);
  engine.SetPaused(false);
  // Adds 0.001 of a minute, within the tolerance; counting the hour away would give 3700 modulo
  // 1440, which is 820.
  Frame(kShortFrame);
  EXPECT_NEAR(panel->GameMinutes(), 100.0, 0.01);
}

TEST_F(TimerPanelTest, AMissingTimeTextSkipsOnlyTheText) {
  TimerPanel* panel = StartPanel();
  world().Destroy(panel->timeText->gameObject());
  // 60 seconds of frames without the text object bring the clock to 10:00, still under the day
  // sky.
  Frames(240, 0.25);
  EXPECT_NEAR(panel->GameMinutes(), 60.0, 0.01);
  EXPECT_EQ(engine::RenderSettings::skybox()->Name(), ClockPanelPrefab::kSkyDay);
}

}  // namespace
