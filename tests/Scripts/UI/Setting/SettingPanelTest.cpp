/*
 * Checks that the settings screen's icons agree with the sound manager and the vibration data,
 * which hold the real switch states. One parameterized test runs the same off-and-on round for
 * each switch through member pointers, and the plain tests cover opening, short sprite lists and
 * the HUD button. In each sprite list index 0 is the icon for on and index 1 the icon for off.
 */
#include "Scripts/UI/Setting/SettingPanel.h"

#include <string>

#include "tests/Scripts/UI/ScreensFixture.h"

namespace {

class SettingPanelTest : public screenstest::ScreensFixture {
 protected:
  SettingPanel& Settings() { return *hub->SettingPanel; }
  // Returns the sprite's address, so the tests compare identity: two different sprites that look
  // alike would not match.
  static const engine::Sprite* Shown(const engine::Handle<engine::Image>& icon) { return icon->sprite.Get(); }
};

// The three member pointers of a row must belong to the same switch, because the test flips
// through one and looks for the result through the others.
struct SwitchCase {
  const char* name;
  void (SettingPanel::*flip)();
  engine::Handle<engine::Image> SettingPanel::*icon;
  SettingPanel::Sprites SettingPanel::*sprites;
};

class SettingSwitchTest : public SettingPanelTest, public ::testing::WithParamInterface<SwitchCase> {};

// Off, then on again: the icon and what the switch drives follow each tap; nothing is stored.
TEST_P(SettingSwitchTest, EachTapFlipsItsSwitchForTheRunAndShowsItsIcon) {
  const SwitchCase& c = GetParam();
  Start();
  SettingPanel& settings = Settings();
  settings.SetInfor();
  // Both indexes are read below, so a list of another length has to stop the test here.
  ASSERT_EQ((settings.*c.sprites).size(), 2u);
  EXPECT_EQ(Shown(settings.*c.icon), (settings.*c.sprites)[0].Get());
  const engine::SettingsValues storedBefore = store.Values();
  const int flushesBefore = store.FlushCount();
  (settings.*c.flip)();
  EXPECT_EQ(Shown(settings.*c.icon), (settings.*c.sprites)[1].Get());
  // This holds as soon as one of the three switches is off; it does not tell which one, and the
  // icon check above ties the tap to its row.
  EXPECT_TRUE(sound->stateBG == 1 || sound->stateMusic == 1 || !vibration.isActive);
  (settings.*c.flip)();
  EXPECT_EQ(Shown(settings.*c.icon), (settings.*c.sprites)[0].Get());
  EXPECT_EQ(store.Values(), storedBefore) << "the switches live in memory only";
  EXPECT_EQ(store.FlushCount(), flushesBefore);
  // Decibels starts from 1, so a result of 0 has to come from the mixer channel itself.
  EXPECT_EQ(Decibels("BGVolume"), 0.0f);
  EXPECT_EQ(Decibels("MusicVolume"), 0.0f);
  EXPECT_TRUE(vibration.isActive);
}

INSTANTIATE_TEST_SUITE_P(Switches, SettingSwitchTest,
                         ::testing::Values(SwitchCase{"Music", &SettingPanel::ChangeSound, &SettingPanel::i_sound,
                                                      &SettingPanel::_spritesSounds},
                                           SwitchCase{"Sound", &SettingPanel::ChangeMusic, &SettingPanel::i_music,
                                                      &SettingPanel::_spritesMusic},
                                           SwitchCase{"Vibration", &SettingPanel::ChangeVibra, &SettingPanel::i_vibra,
                                                      &SettingPanel::_spritesVibra}),
                         [](const auto& info) { return std::string(info.param.name); });

// A switch changed while the screen was shut shows as it is when the screen opens.
TEST_F(SettingPanelTest, OpeningShowsEachIconAsItsSwitchStands) {
  Start();
  // The switches are changed directly, bypassing the panel, so only SetInfor can bring the icons
  // up to date.
  sound->ChangeMixerBG();
  vibration.ChangeVibra();
  Settings().SetInfor();
  EXPECT_TRUE(Settings().IsVisible());
  EXPECT_EQ(Shown(Settings().i_sound), Settings()._spritesSounds[1].Get());
  EXPECT_EQ(Shown(Settings().i_music), Settings()._spritesMusic[0].Get());
  EXPECT_EQ(Shown(Settings().i_vibra), Settings()._spritesVibra[1].Get());
}

TEST_F(SettingPanelTest, ShortSpriteListsLeaveTheIconsAsTheyAre) {
  Start();
  // With one sprite left there is no index 1 for the off state, yet the switch itself must still
  // move, as stateBG shows at the end.
  Settings()._spritesSounds.resize(1);
  const engine::Sprite* before = Shown(Settings().i_sound);
  Settings().ChangeSound();
  EXPECT_EQ(Shown(Settings().i_sound), before);
  EXPECT_EQ(sound->stateBG, 1);
}

TEST_F(SettingPanelTest, TheHudButtonOpensTheSettingsAndLeavesTheHudShown) {
  Start();
  hub->InGamePanel->OnSettingPanel();
  EXPECT_TRUE(Settings().IsVisible());
  // The open settings count as another panel but not as a popup, so the two hub queries must
  // differ here.
  EXPECT_TRUE(hub->IsAnyOtherUIPanelActive());
  EXPECT_FALSE(hub->IsAnyPopupOpen());
  EXPECT_TRUE(hub->InGamePanel->Bottom->activeSelf());
  Settings().Close();
  EXPECT_FALSE(Settings().IsVisible());
}

}  // namespace
