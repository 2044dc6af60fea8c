#include "Scripts/UI/Setting/SettingPanel.h"

#include <string>

#include "tests/Scripts/UI/ScreensFixture.h"

namespace {

class SettingPanelTest : public screenstest::ScreensFixture {
 protected:
  SettingPanel& Settings() { return *hub->SettingPanel; }
  static const engine::Sprite* Shown(const engine::Handle<engine::Image>& icon) { return icon->sprite.Get(); }
};

struct SwitchCase {
  const char* name;
  void (SettingPanel::*flip)();
  engine::Handle<engine::Image> SettingPanel::*icon;
  SettingPanel::Sprites SettingPanel::*sprites;
  const char* key;
  int storedOff;  // what the store holds once the switch is off
};

class SettingSwitchTest : public SettingPanelTest, public ::testing::WithParamInterface<SwitchCase> {};

// Off, then on again: the icon, the store and what the switch drives follow each tap.
TEST_P(SettingSwitchTest, EachTapFlipsItsSwitchKeepsItAndShowsItsIcon) {
  const SwitchCase& c = GetParam();
  Start();
  SettingPanel& settings = Settings();
  settings.SetInfor();
  ASSERT_EQ((settings.*c.sprites).size(), 2u);
  EXPECT_EQ(Shown(settings.*c.icon), (settings.*c.sprites)[0].Get());
  (settings.*c.flip)();
  EXPECT_EQ(Shown(settings.*c.icon), (settings.*c.sprites)[1].Get());
  EXPECT_EQ(store.GetInt(c.key, -1), c.storedOff);
  EXPECT_TRUE(sound->stateBG == 1 || sound->stateMusic == 1 || !vibration.isActive);
  (settings.*c.flip)();
  EXPECT_EQ(Shown(settings.*c.icon), (settings.*c.sprites)[0].Get());
  EXPECT_EQ(store.GetInt(c.key, -1), 1 - c.storedOff);
  EXPECT_EQ(Decibels("BGVolume"), 0.0f);
  EXPECT_EQ(Decibels("MusicVolume"), 0.0f);
  EXPECT_TRUE(vibration.isActive);
}

INSTANTIATE_TEST_SUITE_P(Switches, SettingSwitchTest,
                         ::testing::Values(SwitchCase{"Music", &SettingPanel::ChangeSound, &SettingPanel::i_sound,
                                                      &SettingPanel::_spritesSounds, "SettingSound", 1},
                                           SwitchCase{"Sound", &SettingPanel::ChangeMusic, &SettingPanel::i_music,
                                                      &SettingPanel::_spritesMusic, "SettingMusic", 1},
                                           SwitchCase{"Vibration", &SettingPanel::ChangeVibra, &SettingPanel::i_vibra,
                                                      &SettingPanel::_spritesVibra, "SettingVibra", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A switch changed while the screen was shut shows as it is when the screen opens.
TEST_F(SettingPanelTest, OpeningShowsEachIconAsItsSwitchStands) {
  Start();
  sound->ChangeMixerBG();
  vibration.ChangeVibra();
  Settings().SetInfor();
  EXPECT_TRUE(Settings().IsVisible());
  EXPECT_EQ(Shown(Settings().i_sound), Settings()._spritesSounds[1].Get());
  EXPECT_EQ(Shown(Settings().i_music), Settings()._spritesMusic[0].Get());
  EXPECT_EQ(Shown(Settings().i_vibra), Settings()._spritesVibra[1].Get());
}

TEST_F(SettingPanelTest, TheStoredSwitchesAreBackAtTheNextStart) {
  store.SetInt("SettingSound", 1);
  store.SetInt("SettingVibra", 0);
  Start();
  EXPECT_EQ(sound->stateBG, 1);
  EXPECT_EQ(Decibels("BGVolume"), -80.0f);
  EXPECT_EQ(sound->stateMusic, 0);
  EXPECT_FALSE(vibration.isActive);
}

TEST_F(SettingPanelTest, AStoredSwitchThatIsNeitherOnNorOffReadsAsOnWithAWarning) {
  store.SetInt("SettingMusic", 7);
  store.SetInt("SettingVibra", -1);
  Start();
  EXPECT_EQ(sound->stateMusic, 0);
  EXPECT_EQ(Decibels("MusicVolume"), 0.0f);
  EXPECT_TRUE(vibration.isActive);
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              ::testing::IsSupersetOf({"SettingPanel: SettingMusic holds 7, neither 0 nor 1; read as 0",
                                       "SettingPanel: SettingVibra holds -1, neither 0 nor 1; read as 1"}));
}

TEST_F(SettingPanelTest, ShortSpriteListsLeaveTheIconsAsTheyAre) {
  Start();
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
  EXPECT_TRUE(hub->IsAnyOtherUIPanelActive());
  EXPECT_FALSE(hub->IsAnyPopupOpen());
  EXPECT_TRUE(hub->InGamePanel->Bottom->activeSelf());
  Settings().Close();
  EXPECT_FALSE(Settings().IsVisible());
}

}  // namespace
