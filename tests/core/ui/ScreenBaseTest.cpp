/*
 * Drives panels, the backgrounds that dim the screen behind them, and the screen components that
 * show and hide them. SetUp builds a hub that clones its scene background once, so two are ready
 * to lend. A shown panel borrows one from the hub above it, places it one sorting order lower and
 * gives it back when hidden, disabled or destroyed. Tests then compare what a panel holds with the
 * backgrounds found under the hub. Start-up, delays and destruction need engine steps, so the
 * place of each Step among the calls matters.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/EngineFixture.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "core/ui/BaseUI.h"
#include "core/ui/UIBackground.h"
#include "core/ui/UIBackgroundHideEvent.h"
#include "core/ui/UIBackgroundShowEvent.h"
#include "core/ui/UIManagerSingleton.h"
#include "core/ui/UIPanel.h"
#include "engine/log/Trace.h"
#include "engine/loop/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ZorvGame::UI::BaseUI;
using ZorvGame::UI::UIBackground;
using ZorvGame::UI::UIManagerSingleton;
using ZorvGame::UI::UIPanel;

// The base is a template over the deriving class, so this gives the tests a hub type with its own
// Instance().
class ScreenHub : public UIManagerSingleton<ScreenHub> {
  ENGINE_BEHAVIOUR(ScreenHub, "Tests.ScreenHub")
};

class Screen : public BaseUI {
  ENGINE_BEHAVIOUR(Screen, "Tests.Screen")

 public:
  // Counts the calls, so a test can tell one animation start from none or several.
  int inStarts = 0;
  void OnInAnimationStart() override { ++inStarts; }
};

// The scene background's own colour, which the tests compare against to tell the default from a
// panel's tint.
const engine::Color kDim{0, 0, 0, 0.8f};

class ScreenBaseTest : public EngineFixture {
 protected:
  ScreenHub* hub = nullptr;
  UIBackground* sceneBackground = nullptr;

  void SetUp() override { MakeHub(true); }

  void MakeHub(bool withBackground) {
    // Stays open until MakeHub returns. The hub looks for its background without waiting for a
    // Step, as the test without one shows, so the wiring below has to be complete before the hub
    // wakes.
    engine::World::Batch batch(world());
    engine::GameObject* root = world().CreateObject("UIManager");
    root->AddComponent<engine::Canvas>();
    hub = root->AddComponent<ScreenHub>();
    // Leaves the hub's background unset, which is the case that reports an error.
    if (!withBackground) return;
    engine::GameObject* object = world().CreateObject("Background", root->transform());
    sceneBackground = object->AddComponent<UIBackground>();
    sceneBackground->canvas = object->AddComponent<engine::Canvas>();
    auto* image = object->AddComponent<engine::Image>();
    image->color = kDim;
    sceneBackground->bgImg = image;
    sceneBackground->uiElement = object->AddComponent<engine::ScreenAnimation>();
    hub->background = sceneBackground;
  }

  // A screen under the hub (or at the root) on its own canvas, hidden once it
  // has started (unless asked to wait for the test's own first frame).
  UIPanel* MakePanel(const std::string& name, int sortingOrder, bool underHub = true, bool start = true) {
    // A panel finds its hub through its parents, so one placed at the root has none.
    engine::GameObject* object = world().CreateObject(name, underHub ? hub->transform() : nullptr);
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    auto* panel = object->AddComponent<UIPanel>();
    // Set before the first step, because the panel reads it when it starts.
    panel->startHidden = true;
    object->AddComponent<Screen>();
    if (start) Step();
    return panel;
  }

  // Looks through the hub's direct children on each call, so clones made since the last call are
  // included. The scene's own background counts as well, while panels under the hub are passed
  // over.
  std::vector<UIBackground*> Backgrounds() const {
    std::vector<UIBackground*> all;
    for (engine::Transform* child : hub->transform()->children())
      if (auto* bg = child->gameObject()->GetComponent<UIBackground>()) all.push_back(bg);
    return all;
  }
  // Counts the backgrounds that dim the screen now; the ones waiting to be lent are hidden.
  int VisibleBackgrounds() const {
    int visible = 0;
    for (UIBackground* bg : Backgrounds()) visible += bg->uiElement->isVisible() ? 1 : 0;
    return visible;
  }
};

TEST_F(ScreenBaseTest, TheHubStartsWithOneHiddenCloneAndItsOwnBackground) {
  const std::vector<UIBackground*> all = Backgrounds();
  // The scene's background and one clone, both present before any panel asks.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(VisibleBackgrounds(), 0);
  EXPECT_EQ(ScreenHub::Instance(), hub);
}

TEST_F(ScreenBaseTest, AShownPanelHoldsOneBackgroundOneOrderBelowItUntilItIsHidden) {
  UIPanel* panel = MakePanel("Shop", 10);
  panel->Show(true);
  // A second Show must not borrow another background, and a second Hide below must not return one
  // twice.
  panel->Show(true);
  UIBackground* bg = panel->Background();
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(VisibleBackgrounds(), 1);
  EXPECT_EQ(bg->canvas->sortingOrder, 9);
  EXPECT_EQ(bg->bgImg->color, kDim);
  panel->Hide(true, false);
  panel->Hide(true, false);
  EXPECT_EQ(panel->Background(), nullptr);
  EXPECT_EQ(VisibleBackgrounds(), 0);
  // A returned background is hidden and kept under the hub, so the number of objects does not
  // shrink.
  EXPECT_EQ(Backgrounds().size(), 2u);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ScreenBaseTest, AThirdVisiblePanelGetsANewClone) {
  UIPanel* a = MakePanel("A", 10);
  UIPanel* b = MakePanel("B", 20);
  UIPanel* c = MakePanel("C", 30);
  // The first two panels use up the two that are ready, so the third makes the hub clone another.
  for (UIPanel* panel : {a, b, c}) panel->Show(true);
  EXPECT_EQ(Backgrounds().size(), 3u);
  EXPECT_EQ(VisibleBackgrounds(), 3);
  EXPECT_NE(a->Background(), b->Background());
  EXPECT_NE(b->Background(), c->Background());
  EXPECT_EQ(c->Background()->canvas->sortingOrder, 29);
  a->Hide(true, false);
  UIPanel* d = MakePanel("D", 40);
  // D takes the background A gave back, so the count stays at 3.
  d->Show(true);
  EXPECT_EQ(Backgrounds().size(), 3u);
}

TEST_F(ScreenBaseTest, BackgroundsAreLentFirstInFirstOut) {
  UIPanel* a = MakePanel("A", 10);
  a->Show(true);
  UIBackground* first = a->Background();
  a->Hide(true, false);
  // The returned background went to the back of the queue, behind the one not yet used, so this
  // Show gets the other.
  a->Show(true);
  EXPECT_NE(a->Background(), first);
}

TEST_F(ScreenBaseTest, APanelWithoutItsOwnColourShowsTheBackgroundsDefault) {
  UIPanel* tinted = MakePanel("Tinted", 10);
  tinted->newColorBackground = true;
  tinted->backgroundColor = engine::Color::Red();
  tinted->Show(true);
  UIBackground* bg = tinted->Background();
  EXPECT_EQ(bg->bgImg->color, engine::Color::Red());
  tinted->Hide(true, false);
  UIPanel* plain = MakePanel("Plain", 20);
  // The once red background is now last in the queue. Showing the tinted panel again takes the
  // other one, which leaves the red one for the plain panel and tests that its colour is set back.
  tinted->Show(true);
  plain->Show(true);
  EXPECT_EQ(plain->Background()->bgImg->color, kDim);
}

// Taken literally, a clone made while the scene's background is tinted reads
// the tint as its own default colour.
TEST_F(ScreenBaseTest, ACloneKeepsTheDefaultColourNotTheTintOfTheMomentItWasMade) {
  UIPanel* a = MakePanel("A", 10);
  UIPanel* b = MakePanel("B", 20);
  // Both ready backgrounds are taken and tinted, so the next panel forces a clone while the
  // scene's background is red.
  for (UIPanel* panel : {a, b}) {
    panel->newColorBackground = true;
    panel->backgroundColor = engine::Color::Red();
    panel->Show(true);
  }
  EXPECT_EQ(sceneBackground->bgImg->color, engine::Color::Red());
  UIPanel* plain = MakePanel("Plain", 30);
  plain->Show(true);
  EXPECT_EQ(Backgrounds().size(), 3u);
  EXPECT_EQ(plain->Background()->bgImg->color, kDim);
}

// Switching useBackground off while a panel held one used to keep the
// background dimming the screen after the panel was hidden, disabled or gone.
TEST_F(ScreenBaseTest, APanelGivesBackTheBackgroundItHoldsEvenWithUseSwitchedOff) {
  // Three ways for a panel to stop showing, each run on a fresh panel.
  const std::vector<std::pair<const char*, std::function<void(UIPanel&)>>> endings = {
      {"hidden", [](UIPanel& panel) { panel.Hide(true, false); }},
      {"disabled", [](UIPanel& panel) { panel.gameObject()->SetActive(false); }},
      {"destroyed", [](UIPanel& panel) { engine::Destroy(panel.gameObject()); }},
  };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    // Compared with the count before, because panels from earlier rounds stay in the world.
    const int before = VisibleBackgrounds();
    UIPanel* panel = MakePanel(name, 10);
    panel->Show(true);
    ASSERT_EQ(VisibleBackgrounds(), before + 1);
    // Switched off only after Show, when the panel already holds a background that it must still
    // return.
    panel->useBackground = false;
    end(*panel);
    // Destroy takes effect during a step, so the count is read after one.
    Step();
    EXPECT_EQ(VisibleBackgrounds(), before);
  }
}

TEST_F(ScreenBaseTest, APanelWithoutBackgroundUseNeedsNoHub) {
  UIPanel* loose = MakePanel("Loose", 5, false);
  // With use switched off the panel does not look for a hub, so being at the root logs nothing.
  loose->useBackground = false;
  loose->Show(true);
  loose->Hide(true, false);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(VisibleBackgrounds(), 0);
}

TEST_F(ScreenBaseTest, APanelWithNoHubAboveItIsShownWithoutABackground) {
  UIPanel* loose = MakePanel("Loose", 5, false);
  loose->Show(true);
  EXPECT_TRUE(loose->isVisible());
  EXPECT_EQ(loose->Background(), nullptr);
  // The missing hub is reported once and costs the panel only its background, not its visibility.
  EXPECT_THAT(Errors(), ElementsAre("Cannot find UiManager"));
}

// Taken literally, the queue does not exist and the first panel's request
// reads through nothing.
TEST_F(ScreenBaseTest, AHubWithoutABackgroundReportsItAndLendsNone) {
  // The hub from SetUp has to be gone, and its log lines cleared, before a second one is made.
  engine::Destroy(hub->gameObject());
  Step();
  log.Clear();
  MakeHub(false);
  EXPECT_THAT(Errors(), ElementsAre("No background attached"));
  UIPanel* panel = MakePanel("Shop", 10);
  panel->Show(true);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->Background(), nullptr);
  // One line comes from the hub waking and one from the panel's request.
  EXPECT_THAT(Errors(), ElementsAre("No background attached", "No background attached"));
}

TEST_F(ScreenBaseTest, APanelStartsVisibleHiddenOrAnimatingAsItIsSetUp) {
  // These panels are not stepped yet, so their start settings can still be changed before the
  // first frame reads them.
  UIPanel* visible = MakePanel("Visible", 10, true, false);
  visible->startHidden = false;
  UIPanel* hidden = MakePanel("Hidden", 20, true, false);
  UIPanel* animated = MakePanel("Animated", 30, true, false);
  animated->animateAtStart = true;
  animated->inDelay = 0.5f;
  Step();
  EXPECT_TRUE(visible->isVisible());
  EXPECT_NE(visible->Background(), nullptr);
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_EQ(hidden->Background(), nullptr);
  EXPECT_FALSE(animated->isVisible());
  // With game time stopped, three steps of 0.2 still get past the 0.5 delay, so the delay runs on
  // unscaled time.
  engine::Time::SetTimeScale(0.0f);
  for (int i = 0; i < 3; ++i) Step(0.2);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_TRUE(animated->isVisible());
  // A panel animated in at its start borrows no background, so the one visible belongs to the
  // first panel.
  EXPECT_EQ(animated->Background(), nullptr);
  EXPECT_EQ(VisibleBackgrounds(), 1);
}

TEST_F(ScreenBaseTest, EachChangeOfAPanelsVisibilityIsOneScreenTraceLine) {
  std::vector<std::string> lines;
  // The writer holds a reference to the local list, so it is removed before the test ends.
  engine::Trace::SetWriter([&lines](std::string_view kind, const engine::Trace::Fields& fields) {
    if (kind == "screen") lines.push_back(fields.dump());
  });
  // Starting visible is no change and gives no line, while the two panels that start hidden give
  // one each.
  MakePanel("Visible", 10, true, false)->startHidden = false;
  UIPanel* hidden = MakePanel("Hidden", 20, true, false);
  UIPanel* animated = MakePanel("Animated", 30, true, false);
  animated->animateAtStart = true;
  animated->inDelay = 0.5f;
  Step();
  auto* screen = hidden->GetComponent<Screen>();
  screen->Show();
  // Repeated calls change nothing and add no line. The animated panel's line comes between this
  // Show and the Hide, once 0.6 seconds have passed its delay.
  screen->Show();
  for (int i = 0; i < 3; ++i) Step(0.2);
  screen->Hide();
  screen->Hide();
  engine::Trace::SetWriter(nullptr);
  EXPECT_THAT(lines, ElementsAre(R"({"name":"Hidden","shown":false})", R"({"name":"Animated","shown":false})",
                                 R"({"name":"Hidden","shown":true})", R"({"name":"Animated","shown":true})",
                                 R"({"name":"Hidden","shown":false})"));
}

TEST_F(ScreenBaseTest, AScreenShowsAndHidesItsPanelAnimated) {
  UIPanel* panel = MakePanel("Shop", 10);
  auto* screen = panel->GetComponent<Screen>();
  // The screen's handler is connected by hand here, so its count shows that the panel raises the
  // event.
  panel->onInAnimationStart.AddListener(screen, &Screen::OnInAnimationStart);
  panel->disableWhenHidden = true;
  EXPECT_EQ(screen->UiElement(), panel);
  screen->Show();
  EXPECT_TRUE(screen->IsVisible());
  for (int i = 0; i < 3; ++i) Step(0.2);
  EXPECT_EQ(screen->inStarts, 1);
  screen->CloseUIElement();
  // The screen counts as not visible as soon as closing begins; the object is checked for being
  // switched off after the steps that let the animation finish.
  EXPECT_FALSE(screen->IsVisible());
  for (int i = 0; i < 3; ++i) Step(0.2);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(VisibleBackgrounds(), 0);
}

TEST_F(ScreenBaseTest, AScreenWithoutAPanelWarnsAndIsNotVisible) {
  auto* screen = world().CreateObject("Bare")->AddComponent<Screen>();
  screen->Show();
  screen->Hide();
  EXPECT_FALSE(screen->IsVisible());
  // One line each from Show and Hide; IsVisible adds none.
  EXPECT_THAT(Warnings(), ElementsAre("The screen Bare has no panel", "The screen Bare has no panel"));
}

// Taken literally, a visible panel switched off or destroyed keeps its
// background dimming the screen.
TEST_F(ScreenBaseTest, APanelSwitchedOffOrDestroyedGivesItsBackgroundBack) {
  UIPanel* panel = MakePanel("Shop", 10);
  panel->Show(true);
  panel->gameObject()->SetActive(false);
  EXPECT_EQ(panel->Background(), nullptr);
  EXPECT_EQ(VisibleBackgrounds(), 0);
  // Switching the object on again brings a background back without another call to Show.
  panel->gameObject()->SetActive(true);
  EXPECT_NE(panel->Background(), nullptr);
  EXPECT_EQ(VisibleBackgrounds(), 1);
  engine::Destroy(panel->gameObject());
  Step();
  EXPECT_EQ(VisibleBackgrounds(), 0);
  EXPECT_EQ(Backgrounds().size(), 2u);
}

TEST_F(ScreenBaseTest, TheBackgroundEventsTravelOnTheBus) {
  // Keeps the last event's flag as well as a count, to show that the fields arrive with the event.
  struct Listener {
    int shown = 0;
    bool instant = false;
    void OnShow(const ZorvGame::UI::UIBackgroundShowEvent& e) {
      ++shown;
      instant = e.instantAction;
    }
  } listener;
  auto& bus = ZorvGame::Core::Runtime::EventManager::EventManager::Instance();
  bus.AddListener(&listener, &Listener::OnShow);
  ZorvGame::UI::UIBackgroundShowEvent show;
  show.uiElement = sceneBackground->uiElement;
  show.instantAction = true;
  bus.Raise(show);
  bus.Raise(ZorvGame::UI::UIBackgroundHideEvent{});
  // The bus outlives this test, so the local listener must be taken off before it goes out of
  // scope.
  bus.RemoveListener(&listener, &Listener::OnShow);
  // The hide event is another type and does not reach this handler, so the count stays at 1.
  EXPECT_EQ(listener.shown, 1);
  EXPECT_TRUE(listener.instant);
}

}  // namespace
