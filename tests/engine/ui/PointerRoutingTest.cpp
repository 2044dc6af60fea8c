/*
 * Checks which widget gets a pointer and what the widget makes of it. Buttons that count their
 * clicks are laid over one another, a tap is sent, and the counters show which one was reached.
 * The tests first cover what lies on top and what lets pointers through, then clicks, drags and
 * separate touches, and finally the listeners a click calls. Most tests drive the pointer system
 * directly, which acts at once; those that put touches into the engine's input must step a frame
 * before anything is delivered.
 */
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// A full-screen drag area, as the camera's look pad uses.
class TouchArea : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
  ENGINE_BEHAVIOUR(TouchArea, "Tests.TouchArea")

 public:
  std::vector<std::string> heard;
  void OnPointerDown(PointerEventData& p) override { heard.push_back("down " + std::to_string(p.pointerId)); }
  void OnPointerUp(PointerEventData& p) override { heard.push_back("up " + std::to_string(p.pointerId)); }
  // The horizontal movement is cut to a whole number so that the log can be compared as text.
  void OnDrag(PointerEventData& p) override { heard.push_back("drag " + std::to_string(static_cast<int>(p.delta.x))); }
};

class PointerRouting : public UiFixture {};

TEST_F(PointerRouting, TheHigherSortingCanvasWinsWhateverTheCreationOrder) {
  int front = 0;
  int back = 0;
  // The higher canvas is made first, so an order by creation would put the other button on top and
  // fail.
  MakeButton("front", MakeCanvas("top", 5), {100, 100, 200, 200}, front);
  MakeButton("back", MakeCanvas("bottom", 1), {100, 100, 200, 200}, back);
  Tap({150, 150});
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
}

TEST_F(PointerRouting, WithinACanvasTheWidgetDrawnLastIsOnTop) {
  GameObject* canvas = MakeCanvas("hud", 0);
  int first = 0;
  int second = 0;
  MakeButton("first", canvas, {0, 0, 300, 300}, first);
  Button* top = MakeButton("second", canvas, {0, 0, 300, 300}, second);
  Tap({10, 10});
  EXPECT_EQ(second, 1);
  // The first sibling is drawn first, so the same button drops beneath the other and the next tap
  // goes there.
  top->transform()->SetAsFirstSibling();
  Tap({10, 10});
  EXPECT_EQ(first, 1);
}

TEST_F(PointerRouting, AGraphicThatIsNoRaycastTargetLetsThePointerThrough) {
  GameObject* canvas = MakeCanvas("hud", 0);
  int below = 0;
  MakeButton("below", canvas, {0, 0, 300, 300}, below);
  // Made after the button and covering it, the image would take the tap if it were still a raycast
  // target.
  MakeWidget("decoration", canvas, {0, 0, 300, 300})->GetComponent<Image>()->raycastTarget = false;
  Tap({10, 10});
  EXPECT_EQ(below, 1);
}

TEST_F(PointerRouting, ALabelOnAButtonClicksTheButton) {
  int clicks = 0;
  Button* button = MakeButton("buy", MakeCanvas("shop", 0), {0, 0, 300, 100}, clicks);
  // The label has an image of its own on top of the button but no click handler, so the click has
  // to pass up to its parent.
  MakeWidget("label", button->gameObject(), {0, 0, 300, 100});
  Tap({10, 10});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouting, LabelsDrawnInTheWorldTakeNoPointerEvenInsideAnotherCanvas) {
  int clicks = 0;
  MakeButton("buy", MakeCanvas("hud", 0), {0, 0, 300, 300}, clicks);
  GameObject* nameTag = MakeWorldCanvas("NameTag", 10);
  MakeWidget("name", nameTag, {0, 0, 300, 300});
  GameObject* bubble = MakeWidget("bubble", nameTag, {0, 0, 300, 300});
  // The inner canvas is not itself set to world space and sorts above the HUD, so it must take its
  // exemption from the world canvas around it.
  bubble->AddComponent<Canvas>()->sortingOrder = 20;
  MakeWidget("chat", bubble, {0, 0, 300, 300});
  Tap({10, 10});
  EXPECT_EQ(clicks, 1);
  pointers().Press(1, {600, 600});
  EXPECT_FALSE(pointers().IsPointerOverUI(1)) << "a label over the town is not the interface";
}

TEST_F(PointerRouting, ACanvasGroupThatDoesNotBlockLetsPointersThroughAndAFadedOneStillBlocks) {
  int below = 0;
  int panel = 0;
  MakeButton("below", MakeCanvas("hud", 0), {0, 0, 300, 300}, below);
  GameObject* popup = MakeCanvas("popup", 10);
  MakeButton("popupButton", popup, {0, 0, 300, 300}, panel);
  auto* group = popup->AddComponent<CanvasGroup>();
  // Transparency alone does not open the way: at alpha 0 the popup's button still gets the click.
  group->alpha = 0.0f;
  Tap({10, 10});
  EXPECT_EQ(panel, 1);
  group->blocksRaycasts = false;
  Tap({10, 10});
  EXPECT_EQ(below, 1);
  // The count stays at 1 from the first tap, so the second one went through the popup and not to
  // both buttons.
  EXPECT_EQ(panel, 1);
}

TEST_F(PointerRouting, InactiveAndDisabledWidgetsTakeNoPointer) {
  GameObject* canvas = MakeCanvas("hud", 0);
  int below = 0;
  int hidden = 0;
  int off = 0;
  MakeButton("below", canvas, {0, 0, 300, 300}, below);
  // Both unavailable buttons are made after the working one and would cover it. One has its whole
  // object inactive, the other just its image disabled, and either is enough to let the tap
  // through.
  MakeButton("hidden", canvas, {0, 0, 300, 300}, hidden)->gameObject()->SetActive(false);
  MakeButton("off", canvas, {0, 0, 300, 300}, off)->GetComponent<Image>()->SetEnabled(false);
  Tap({10, 10});
  EXPECT_EQ(below, 1);
}

// Routing keeps up with widgets that change after pointers started reaching them.
TEST_F(PointerRouting, WidgetsChangedAfterTheFirstTouchAreRoutedAsTheyAreNow) {
  GameObject* hud = MakeCanvas("hud", 0);
  GameObject* top = MakeCanvas("top", 5);
  int a = 0;
  int b = 0;
  int c = 0;
  Button* first = MakeButton("a", hud, {0, 0, 300, 300}, a);
  Tap({10, 10});
  EXPECT_EQ(a, 1);

  first->GetComponent<Image>()->SetEnabled(false);
  Tap({10, 10});
  EXPECT_EQ(a, 1) << "a disabled graphic takes no pointer";
  first->GetComponent<Image>()->SetEnabled(true);
  Tap({10, 10});
  EXPECT_EQ(a, 2) << "enabled again, it takes them again";

  Button* second = MakeButton("b", hud, {0, 0, 300, 300}, b);
  Tap({10, 10});
  EXPECT_EQ(b, 1) << "a widget made later is drawn above";
  // No frame is stepped before the tap, so routing has to leave out an object as soon as it is
  // destroyed, not when it is cleaned up.
  world().Destroy(second->gameObject());
  Tap({10, 10});
  EXPECT_EQ(a, 3) << "a destroyed widget takes no pointer, even before the frame ends";

  MakeButton("c", hud, {0, 0, 300, 300}, c);
  // Up to here "c" covers "a" as the later sibling. The move to the canvas sorted at 5 reverses
  // that, and passing false keeps the local placement, so the rectangle still covers the tapped
  // point.
  first->transform()->SetParent(top->transform(), false);
  Tap({10, 10});
  EXPECT_EQ(a, 4) << "moved under the higher canvas, it is on top";
  EXPECT_EQ(c, 0);
}

TEST_F(PointerRouting, AClickNeedsTheReleaseOnTheSameButtonAndAnInteractableOne) {
  GameObject* canvas = MakeCanvas("hud", 0);
  int a = 0;
  int b = 0;
  Button* buttonA = MakeButton("a", canvas, {0, 0, 100, 100}, a);
  MakeButton("b", canvas, {200, 0, 100, 100}, b);
  pointers().Press(0, {50, 50});
  // Pressed on one button and released on the other, the pointer clicks neither.
  pointers().Release(0, {250, 50});
  EXPECT_EQ(a + b, 0);
  buttonA->interactable = false;
  Tap({50, 50});
  EXPECT_EQ(a, 0);
  buttonA->interactable = true;
  // The button is interactable again by itself, so what stops this click is the group on its
  // parent canvas.
  canvas->AddComponent<CanvasGroup>()->interactable = false;
  Tap({50, 50});
  EXPECT_EQ(a, 0);
}

TEST_F(PointerRouting, DraggingAScrollViewCancelsTheClickOfTheRowUnderIt) {
  GameObject* canvas = MakeCanvas("board", 0);
  GameObject* view = MakeWidget("view", canvas, {0, 0, 400, 400});
  view->AddComponent<ScrollRect>();
  int clicks = 0;
  MakeButton("row", view, {0, 0, 400, 100}, clicks);
  pointers().Press(0, {50, 50});
  // Thirty pixels make a drag, which the scroll view above the row in the hierarchy takes over.
  // The release is still on the row, yet it no longer counts as a click.
  pointers().Move(0, {50, 80});
  pointers().Release(0, {50, 80});
  EXPECT_EQ(clicks, 0);
  pointers().Press(0, {50, 50});
  pointers().Move(0, {53, 52});  // under the drag threshold: still a click
  pointers().Release(0, {53, 52});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouting, AFullScreenTouchAreaHearsWhatNoWidgetAboveIt) {
  GameObject* canvas = MakeCanvas("hud", 0);
  GameObject* areaObject = MakeWidget("touchField", canvas, {0, 0, 1920, 1080});
  auto* area = areaObject->AddComponent<TouchArea>();
  int clicks = 0;
  // Added after the touch area, the button lies above it. The exact log checked below shows that
  // its tap is not passed on to the area as well.
  MakeButton("jump", canvas, {1700, 100, 100, 100}, clicks);
  pointers().Press(4, {500, 500});
  pointers().Move(4, {530, 500});
  // The delta counts from the previous move, not from the press: 550 less 530 is 20.
  pointers().Move(4, {550, 500});
  pointers().Release(4, {550, 500});
  Tap({1750, 150});
  EXPECT_EQ(area->heard, (std::vector<std::string>{"down 4", "drag 30", "drag 20", "up 4"}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouting, TouchesAreSeparatePointersAndTellWhetherTheyAreOverTheUI) {
  GameObject* canvas = MakeCanvas("hud", 0);
  int left = 0;
  int right = 0;
  MakeButton("left", canvas, {0, 0, 100, 100}, left);
  MakeButton("right", canvas, {500, 0, 100, 100}, right);
  pointers().Press(1, {50, 50});
  pointers().Press(2, {550, 50});
  pointers().Press(3, {1000, 1000});
  EXPECT_TRUE(pointers().IsPointerOverUI(1));
  EXPECT_TRUE(pointers().IsPointerOverUI(2));
  EXPECT_FALSE(pointers().IsPointerOverUI(3));
  // Released in the opposite order to the presses, so each pointer must remember its own pressed
  // widget.
  pointers().Release(2, {550, 50});
  pointers().Release(1, {50, 50});
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 1);
  // The lifted pointers are forgotten when a frame passes, not at the release itself.
  Frame();
  EXPECT_FALSE(pointers().IsPointerOverUI(1));
}

TEST_F(PointerRouting, TheFramesTouchesReachTheWidgets) {
  int clicks = 0;
  MakeButton("ok", MakeCanvas("hud", 0), {0, 0, 100, 100}, clicks);
  engine.input().TouchDown(7, {50, 50});
  Frame();
  EXPECT_TRUE(pointers().IsPointerOverUI(7));
  engine.input().TouchUp(7);
  Frame();
  EXPECT_EQ(clicks, 1);
}

// A lifted touch keeps its answer through the frame that delivers the lift and loses it in the
// next one. Without that, game code handling the lift would take a touch on a button for one on
// the world behind it.
TEST_F(PointerRouting, ATouchLiftedOverAWidgetStaysOverTheUIForItsLastFrame) {
  int clicks = 0;
  MakeButton("ok", MakeCanvas("hud", 0), {0, 0, 100, 100}, clicks);
  engine.input().TouchDown(2, {50, 50});
  engine.input().TouchDown(3, {500, 500});
  Frame();
  engine.input().TouchUp(2);
  engine.input().TouchUp(3);
  Frame();
  EXPECT_TRUE(pointers().IsPointerOverUI(2));  // game code reading the lifted touch this frame
  EXPECT_FALSE(pointers().IsPointerOverUI(3));
  Frame();
  EXPECT_FALSE(pointers().IsPointerOverUI(2));
}

TEST_F(PointerRouting, ListenersAddedAndRemovedAtRunTime) {
  int first = 0;
  int second = 0;
  Button* button = MakeButton("ok", MakeCanvas("hud", 0), {0, 0, 100, 100}, first);
  int secondId = 0;
  // Listeners run in the order they were added: the click counter, this one, then the one it
  // removes. The id is captured by reference because it is assigned after this lambda is made; a
  // copy would hold 0.
  button->onClick.AddListener([&] {
    button->onClick.RemoveListener(secondId);  // removed during the click: not called
  });
  secondId = button->onClick.AddListener([&] { ++second; });
  Tap({50, 50});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // This takes away the counter that MakeButton added too, so the last tap leaves it at 1.
  button->onClick.RemoveAllListeners();
  Tap({50, 50});
  EXPECT_EQ(first, 1);
}

TEST_F(PointerRouting, AListenerWhoseOwnerIsDestroyedIsDropped) {
  int clicks = 0;
  Button* button = MakeButton("ok", MakeCanvas("hud", 0), {0, 0, 100, 100}, clicks);
  GameObject* owner = world().CreateObject("owner");
  int ownerClicks = 0;
  // The listener is tied to the owner's life. No frame passes between the destruction and the tap,
  // so the tie must break at once, while the button's other listener goes on working.
  button->onClick.AddListener(*owner, [&] { ++ownerClicks; });
  world().Destroy(owner);
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ownerClicks, 0);
}

}  // namespace
}  // namespace engine
