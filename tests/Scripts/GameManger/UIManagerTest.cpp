#include "Scripts/GameManger/UIManager.h"

#include "core/ui/UIPanel.h"
#include "support/EngineFixture.h"

namespace {

// A screen over the town, shown at once.
class FakeScreen : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(FakeScreen, "Tests.FakeScreen")
};

// A hub with a popup that is not one of the other screens (as the idle offer
// is) and a screen that is only one of the others (as the settings are).
class UIManagerTest : public enginetest::EngineTest {
 protected:
  UIManagerTest() {
    engine::World::Batch batch(world());
    hub = world().CreateObject("UIManager")->AddComponent<UIManager>();
    hub->isUseBackground = false;
    idleOffer = Screen("IdleOffer");
    settings = Screen("Settings");
    hub->popupScreens = {engine::Handle<ZorvGame::UI::BaseUI>(), idleOffer};
    hub->otherScreens = {settings};
  }

  FakeScreen* Screen(const char* name) {
    engine::GameObject* object = world().CreateObject(name);
    auto* panel = object->AddComponent<ZorvGame::UI::UIPanel>();
    panel->useBackground = false;
    panel->startHidden = true;
    return object->AddComponent<FakeScreen>();
  }

  UIManager* hub = nullptr;
  FakeScreen* idleOffer = nullptr;
  FakeScreen* settings = nullptr;
};

TEST_F(UIManagerTest, EachQueryIsTrueWhileAScreenOfItsOwnListIsShown) {
  Frame();
  EXPECT_FALSE(hub->IsAnyPopupOpen());
  EXPECT_FALSE(hub->IsAnyOtherUIPanelActive());
  idleOffer->Show();
  Frame();
  EXPECT_TRUE(hub->IsAnyPopupOpen());
  EXPECT_FALSE(hub->IsAnyOtherUIPanelActive());
  idleOffer->Hide();
  settings->Show();
  Frame();
  EXPECT_FALSE(hub->IsAnyPopupOpen());
  EXPECT_TRUE(hub->IsAnyOtherUIPanelActive());
}

TEST_F(UIManagerTest, AScreenThatIsGoneCountsAsClosed) {
  settings->Show();
  Frame();
  world().Destroy(settings->gameObject());
  Frame();
  EXPECT_FALSE(hub->IsAnyOtherUIPanelActive());
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

}  // namespace
