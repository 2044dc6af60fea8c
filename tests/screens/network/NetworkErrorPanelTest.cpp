/*
 * Checks that the hub shows the no-internet screen while the device is offline and hides it when
 * the network returns. The fixture sets the device's reachability, builds hub and screen, and the
 * tests then switch the network and step frames. Two states are told apart throughout: IsVisible
 * turns false as soon as the screen starts to close, while IsActive stays true until its fade has
 * ended.
 */
#include "screens/network/NetworkErrorPanel.h"

#include "Scripts/GameManger/UIManager.h"
#include "engine/services/Device.h"
#include "scenes/NetworkErrorPrefab.h"
#include "support/EngineFixture.h"

namespace {

using Reachability = engine::Device::Reachability;

constexpr double kFrame = 1.0 / 60.0;

// The hub with its no-internet screen as the town builds them, on a device
// whose network the tests switch.
class NetworkErrorPanelTest : public enginetest::EngineTest {
 protected:
  explicit NetworkErrorPanelTest(Reachability startWith = Reachability::ViaLocalArea) {
    // Reachability is set before the hub exists, so a test that starts offline is offline from the
    // hub's first frame.
    engine::Device::Current().reachability = startWith;
    engine::World::Batch batch(world());
    hub = world().CreateObject("UIManager")->AddComponent<UIManager>();
    hub->isUseBackground = false;
    screen = NetworkErrorPrefab::Add(world(), *hub, 1080.0f);
  }
  // The device is shared by all tests in the process, so a network switched off here would
  // otherwise carry over to the next one.
  ~NetworkErrorPanelTest() override { engine::Device::Current().Reset(); }

  static void Network(Reachability reachability) { engine::Device::Current().reachability = reachability; }
  // Adding 0.5 rounds to the nearest frame, since the cast alone would cut 29.999 to 29; half a
  // second gives 30 frames.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

  UIManager* hub = nullptr;
  NetworkErrorPanel* screen = nullptr;
};

class OfflineFromTheStartTest : public NetworkErrorPanelTest {
 protected:
  OfflineFromTheStartTest() : NetworkErrorPanelTest(Reachability::NotReachable) {}
};

TEST_F(OfflineFromTheStartTest, TheScreenShowsInTheFirstFrameAndCountsAsAnotherScreen) {
  Frame(kFrame);
  EXPECT_TRUE(screen->IsVisible());
  EXPECT_TRUE(screen->IsActive());
  // The hub counts it among the other panels but not among the popups.
  EXPECT_TRUE(hub->IsAnyOtherUIPanelActive());
  EXPECT_FALSE(hub->IsAnyPopupOpen());
}

TEST_F(NetworkErrorPanelTest, LostNetworkShowsTheScreenInTheNextFrameAndItsReturnHidesIt) {
  Seconds(0.5);
  EXPECT_FALSE(screen->IsVisible());
  Network(Reachability::NotReachable);
  Frame(kFrame);
  EXPECT_TRUE(screen->IsVisible());
  Seconds(2.0);
  EXPECT_TRUE(screen->IsVisible()) << "it stays while offline";
  Network(Reachability::ViaCarrierData);
  Frame(kFrame);
  EXPECT_FALSE(screen->IsVisible());
  Seconds(0.5);
  EXPECT_FALSE(screen->IsActive()) << "gone once its out-animation has ended";
  EXPECT_FALSE(hub->IsAnyOtherUIPanelActive());
}

// A tap closes it; the hub shows it again once it has faded out, while the phone is still offline.
TEST_F(NetworkErrorPanelTest, ATapClosesItUntilItHasFadedOutWhileOffline) {
  Network(Reachability::NotReachable);
  Seconds(0.5);
  screen->OnTap();
  Frame(kFrame);
  EXPECT_FALSE(screen->IsVisible());
  EXPECT_TRUE(screen->IsActive()) << "still fading out";
  // Half a second covers both the end of the fade and the hub showing the screen again, as the
  // network is still off.
  Seconds(0.5);
  EXPECT_TRUE(screen->IsVisible());
}

TEST_F(NetworkErrorPanelTest, AHubWithoutTheScreenChecksNothing) {
  // The screen is gone before the network drops, so the offline frames run with a hub that has
  // nothing to show and must not warn about it.
  world().Destroy(screen->gameObject());
  Frame(kFrame);
  Network(Reachability::NotReachable);
  Frames(3, kFrame);
  EXPECT_FALSE(hub->IsAnyOtherUIPanelActive());
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

}  // namespace
