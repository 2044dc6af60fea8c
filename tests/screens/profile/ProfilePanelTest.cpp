/*
 * Checks the profile screen inside the town's HUD: its statistics, the name field, the tabs, and
 * the choice of flag and zodiac sign. Tests press buttons by object name and then compare the
 * texts and frames on screen with the profile that the game manager holds. Play time and finished
 * jobs are also checked with the screen closed, because they must not depend on it being open.
 */
#include "screens/profile/ProfilePanel.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Data/ProfileMe.h"
#include "Scripts/Event/JobCompletionEvent.h"
#include "Scripts/GameManger/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/Scripts/UI/InGame/HudFixture.h"

namespace {

using ::testing::ElementsAre;
using ZorvGame::Core::Runtime::EventManager::EventManager;

// The town's HUD and screens over a fresh profile.
class ProfilePanelTest : public hudtest::HudFixture {
 protected:
  ProfilePanelTest() {
    {
      engine::World::Batch batch(world());
      world().CreateObject("GameManager")->AddComponent<GameManager>();
    }
    // The frame has zero length, so no play time has passed when a test begins.
    Frame(0.0);
    screen = hub->profilePanel.Get();
  }

  ProfileMe& Statistics() { return *GameManager::Instance()->PlayerProfile->ProfileMe; }
  // The click handler is invoked directly, without pointer input. The named object must carry a
  // Button, as the result is not checked.
  void Tap(const std::string& name) { Object(name).GetComponent<engine::Button>()->onClick.Invoke(); }
  float AlphaOf(const std::string& tab) { return Object(tab).GetComponent<engine::CanvasGroup>()->alpha; }
  std::vector<std::string> ShownFlagFrames() {
    std::vector<std::string> shown;
    // Names come back in the order of flagItems, so a test can tell no frame, one frame and
    // several frames apart.
    for (const auto& cell : screen->flagItems)
      if (cell->selecting->activeSelf()) shown.push_back(EnumName(cell->_type));
    return shown;
  }

  ProfilePanel* screen = nullptr;
};

TEST_F(ProfilePanelTest, ANewProfileShowsTheDefaultNameAndEmptyStatistics) {
  Tap("BtnProfile");
  EXPECT_TRUE(screen->IsVisible());
  EXPECT_EQ(TextOf("StatRanking"), "#0");
  EXPECT_EQ(TextOf("StatDistance"), "0 m");
  EXPECT_EQ(TextOf("StatTime"), "00:00:00");
  EXPECT_EQ(TextOf("StatJobs"), "0");
  EXPECT_EQ(screen->inputField->text(), "Player #1000");
  EXPECT_FALSE(Object("Left").activeSelf()) << "the HUD's controls make way";
  Tap("BtnCloseProfile");
  EXPECT_FALSE(screen->IsVisible());
  EXPECT_TRUE(Object("Left").activeSelf());
}

TEST_F(ProfilePanelTest, PlayTimeShowsHoursMinutesAndSecondsWithHoursNotWrapped) {
  // 3725 seconds are one hour, two minutes and five seconds. Hours run past 99, as 360000 seconds
  // give 100, and 59.999 is cut to 59 instead of being rounded up to a minute.
  const struct {
    const char* name;
    double seconds;
    const char* shown;
  } cases[] = {
      {"Nothing", 0.0, "00:00:00"},
      {"AnHourTwoMinutesFiveSeconds", 3725.0, "01:02:05"},
      {"AFractionIsDropped", 59.999, "00:00:59"},
      {"AHundredHours", 360000.0, "100:00:00"},
      {"NegativeShowsNothing", -5.0, "00:00:00"},
      {"NotANumberShowsNothing", std::numeric_limits<double>::quiet_NaN(), "00:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProfilePanel::TimeText(c.seconds), c.shown);
  }
}

// The screen's own hook used to be the only counter, so the time stopped whenever it was hidden.
TEST_F(ProfilePanelTest, PlayTimeAndJobsCountWhileTheScreenIsClosed) {
  Run(2.5);
  // Both jobs are raised before the screen is first opened, and two different job types go into
  // the same count.
  EventManager::Instance().Raise(JobCompletionEvent{JobType::Dancer, 100, 10});
  EventManager::Instance().Raise(JobCompletionEvent{JobType::Police, 100, 10});
  EXPECT_NEAR(Statistics().time, 2.5, 0.02);
  EXPECT_EQ(Statistics().JobDone, 2);
  Tap("BtnProfile");
  // The 2.5 seconds are shown as 2, because the fraction is dropped.
  EXPECT_EQ(TextOf("StatTime"), "00:00:02");
  EXPECT_EQ(TextOf("StatJobs"), "2");
}

TEST_F(ProfilePanelTest, ATypedNameIsStoredCleanAndABlankOneKeepsTheOldName) {
  // The cases share one profile and run in order, each starting from the name the one before it
  // left. The three that keep the name expect the Bob stored by the third case, so moving a row
  // changes what the later ones should expect.
  const struct {
    const char* name;
    std::string typed;
    const char* stored;
  } cases[] = {
      {"ANameIsStoredAsTyped", "Mia", "Mia"},
      {"BlanksAreTrimmed", "  Mia Rose \t", "Mia Rose"},
      {"ControlCharactersAreDropped", "Bo\nb\x1B", "Bob"},
      {"BlankKeepsTheName", "   ", "Bob"},
      {"EmptyKeepsTheName", "", "Bob"},
      {"InvalidBytesAloneKeepTheName", "\xFF\xFE", "Bob"},
      {"MegabytesAreCut", std::string(3 << 20, 'z'), "zzzzzzzzzzzzzzzzzzzz"},
  };
  Tap("BtnProfile");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // EndEdit closes the previous round, so editing is started afresh for each case.
    Tap("BtnEditName");
    EXPECT_TRUE(screen->inputField->isFocused()) << "the keyboard is up";
    screen->inputField->Type(c.typed);
    screen->inputField->EndEdit();
    // The store is read directly, which shows that ending the edit writes the name without the
    // screen having to close.
    EXPECT_EQ(store.GetString("NamePlayer", ""), c.stored);
    EXPECT_EQ(screen->inputField->text(), c.stored) << "the field shows the name kept";
  }
  Tap("BtnCloseProfile");
  EXPECT_EQ(TextOf("TextName"), "zzzzzzzzzzzzzzzzzzzz") << "the HUD's card shows the new name";
}

TEST_F(ProfilePanelTest, ATabShowsItsPageAndLightsItsButton) {
  Tap("BtnProfile");
  EXPECT_TRUE(Shown("PageProfile"));
  EXPECT_FALSE(Shown("PageFlag"));
  EXPECT_FLOAT_EQ(AlphaOf("TabProfile"), 1.0f) << "the first tab is lit from the start";
  Tap("TabZodiac");
  EXPECT_FALSE(Shown("PageProfile"));
  EXPECT_TRUE(Shown("PageZodiac"));
  EXPECT_FLOAT_EQ(AlphaOf("TabZodiac"), 1.0f);
  // A tab that is not chosen is dimmed to half, including the one that was lit before.
  EXPECT_FLOAT_EQ(AlphaOf("TabProfile"), 0.5f);
  EXPECT_FLOAT_EQ(AlphaOf("TabFlag"), 0.5f);
  EXPECT_EQ(TextOf("ZodiacName_Sagittarius"), "Sagittarius");
}

TEST_F(ProfilePanelTest, ExactlyTheChosenFlagIsFramedAndWrittenToTheStatistics) {
  Tap("BtnProfile");
  Tap("TabFlag");
  EXPECT_TRUE(ShownFlagFrames().empty()) << "nothing is chosen on a new profile";
  Tap("Flag_Vietnam");
  EXPECT_THAT(ShownFlagFrames(), ElementsAre("Vietnam"));
  // A second tap on the same flag must not work as a toggle and clear the choice.
  Tap("Flag_Vietnam");
  EXPECT_THAT(ShownFlagFrames(), ElementsAre("Vietnam")) << "the chosen flag again changes nothing";
  Tap("Flag_Andorra");
  EXPECT_THAT(ShownFlagFrames(), ElementsAre("Andorra"));
  EXPECT_EQ(Statistics().flagTypeUsing, FlagType::Andorra);
  Tap("TabZodiac");
  // Flag and sign are separate choices, each with its own field in the statistics.
  Tap("Zodiac_Leo");
  EXPECT_TRUE(Shown("ZodiacFrame_Leo"));
  EXPECT_FALSE(Shown("ZodiacFrame_Aries"));
  EXPECT_EQ(Statistics().zodiacTypeUsing, ZodiacType::Leo);
}

}  // namespace
