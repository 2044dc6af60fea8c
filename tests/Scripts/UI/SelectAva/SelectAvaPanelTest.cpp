/*
 * Drives the avatar choice from a tap to its stored result. The fixture turns each of the four
 * events a confirmation raises into a line of text, so one vector comparison covers kind, value
 * and order. Each test calls Start itself, because what the store holds at that moment decides
 * whether the choice appears. The outcome is then read from the store, the profile, the highlights
 * and the panel's visibility.
 */
#include "Scripts/UI/SelectAva/SelectAvaPanel.h"

#include <string>
#include <vector>

#include "Scripts/Event/ConfirmAvatarEvent.h"
#include "Scripts/Event/SelectHatEvent.h"
#include "Scripts/Event/SelectPantEvent.h"
#include "Scripts/Event/SelectShirtEvent.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "tests/Scripts/UI/ScreensFixture.h"

namespace {

using ZorvGame::Core::Runtime::EventManager::EventManager;

// The choice as the hub starts it, with the events a confirmation raises written down in order.
class SelectAvaPanelTest : public screenstest::ScreensFixture {
 protected:
  // Listening begins before Start builds the town, so an event raised while the hub comes up would
  // also land in raised and break the exact comparison.
  SelectAvaPanelTest() {
    EventManager& events = EventManager::Instance();
    events.AddListener(this, &SelectAvaPanelTest::OnConfirm);
    events.AddListener(this, &SelectAvaPanelTest::OnShirt);
    events.AddListener(this, &SelectAvaPanelTest::OnPant);
    events.AddListener(this, &SelectAvaPanelTest::OnHat);
  }
  // The event manager is not owned by the fixture, so every listener added above is taken off
  // here; one left behind would refer to a destroyed fixture.
  ~SelectAvaPanelTest() override {
    EventManager& events = EventManager::Instance();
    events.RemoveListener(this, &SelectAvaPanelTest::OnConfirm);
    events.RemoveListener(this, &SelectAvaPanelTest::OnShirt);
    events.RemoveListener(this, &SelectAvaPanelTest::OnPant);
    events.RemoveListener(this, &SelectAvaPanelTest::OnHat);
  }

  SelectAvaPanel& Choice() { return *hub->SelectAvaPanel; }
  bool Lit(const engine::Handle<AvaSelectItem>& item) { return item->imageSelect->gameObject()->activeSelf(); }

  std::vector<std::string> raised;

 private:
  void OnConfirm(const ConfirmAvatarEvent& e) { raised.push_back("Confirm " + EnumName(e.AvatarType)); }
  void OnShirt(const SelectShirtEvent& e) { raised.push_back("Shirt " + EnumName(e.ShirtType)); }
  void OnPant(const SelectPantEvent& e) { raised.push_back("Pant " + EnumName(e.PantType)); }
  void OnHat(const SelectHatEvent& e) { raised.push_back("Hat " + EnumName(e.HatType)); }
};

TEST_F(SelectAvaPanelTest, ANewPlayerTapsFemaleThenConfirmsStoresDressesAndClosesTheChoice) {
  Start();
  // Start clears the log before it builds the HUD, so warnings from the HUD may already be
  // counted; the last check compares with this number, not with zero.
  const int warningsAtStart = log.Count(engine::LogLevel::Warning);
  ASSERT_TRUE(Choice().IsVisible());
  EXPECT_TRUE(Lit(Choice().maleItem));
  EXPECT_FALSE(Lit(Choice().femaleItem));

  Choice().femaleItem->SelectUI();
  EXPECT_TRUE(Lit(Choice().femaleItem));
  EXPECT_FALSE(Lit(Choice().maleItem));
  EXPECT_FALSE(store.HasKey("HasSelectedAvatar")) << "a tap alone stores nothing";

  Choice().ConfirmSelected();
  // Female is stored as 1 and Male as 0, so the fallback of -1 can only mean that the key is
  // absent.
  EXPECT_EQ(store.GetInt("AvatarType", -1), 1);
  EXPECT_EQ(store.GetInt("HasSelectedAvatar", -1), 1);
  const PlayerProfile& profile = Profile();
  EXPECT_EQ(profile.ShirtType, ShirtType::GirlDefault);
  EXPECT_EQ(profile.PantsType, PantsType::GirlDefault);
  EXPECT_EQ(profile.HatType, HatType::Default);
  EXPECT_TRUE(profile.GetShirtUnlock(ShirtType::Default) && profile.GetShirtUnlock(ShirtType::GirlDefault));
  EXPECT_TRUE(profile.GetPantUnlock(PantsType::Default) && profile.GetPantUnlock(PantsType::GirlDefault));
  // Both hats become owned although only Default is worn here; HairSmoke is the one the male
  // choice puts on.
  EXPECT_TRUE(profile.GetHatUnlock(HatType::HairSmoke) && profile.GetHatUnlock(HatType::Default));
  EXPECT_EQ(store.GetInt("shirt_type", -1), static_cast<int>(ShirtType::GirlDefault)) << "the profile was saved";
  EXPECT_EQ(raised,
            (std::vector<std::string>{"Confirm Female", "Shirt GirlDefault", "Pant GirlDefault", "Hat Default"}));
  EXPECT_FALSE(Choice().IsVisible());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), warningsAtStart);
}

TEST_F(SelectAvaPanelTest, ConfirmingWithoutATapTakesTheHighlightedAvatar) {
  Start();
  Choice().ConfirmSelected();
  EXPECT_EQ(store.GetInt("AvatarType", -1), 0);
  EXPECT_EQ(Profile().HatType, HatType::HairSmoke);
  EXPECT_EQ(raised.front(), "Confirm Male");
}

TEST_F(SelectAvaPanelTest, APlayerWhoHasChosenDoesNotSeeTheChoiceAgain) {
  // These keys must be written before Start, since the panel's visibility and highlights are
  // settled by the time it returns.
  store.SetInt("AvatarType", 1);
  store.SetInt("HasSelectedAvatar", 1);
  Start();
  EXPECT_FALSE(Choice().IsVisible());
  EXPECT_FALSE(Choice().gameObject()->activeSelf());
  EXPECT_TRUE(Lit(Choice().femaleItem)) << "the highlights follow the stored avatar";
}

}  // namespace
