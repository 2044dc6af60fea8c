/*
 * Tests a button that counts as pressed from the first finger down to the last finger up, wherever
 * the fingers go in between. Most tests drive the pointers directly, while the last sends touches
 * through the engine's input and its frames. The listeners added in the setup write into one list,
 * so a missing, doubled or misplaced event shows up as a different list.
 */
#include "engine/ui/HoldButton.h"

#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// A lane button on the screen with its events written down in order.
class HoldButtonTest : public UiFixture {
 protected:
  void SetUp() override {
    lane = MakeWidget("LaneLeft", MakeCanvas("dance", 0), {0, 0, 200, 400})->AddComponent<HoldButton>();
    lane->onPointerDown.AddListener([this] { heard.push_back("down"); });
    lane->onPointerUp.AddListener([this] { heard.push_back("up"); });
  }

  HoldButton* lane = nullptr;
  std::vector<std::string> heard;
};

TEST_F(HoldButtonTest, HeldFromPressToReleaseWithOneEventEach) {
  pointers().Press(0, {100, 100});
  EXPECT_TRUE(lane->isPressed());
  pointers().Move(0, {110, 300});
  EXPECT_TRUE(lane->isPressed());
  pointers().Release(0, {110, 300});
  EXPECT_FALSE(lane->isPressed());
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(HoldButtonTest, AFingerThatSlidesOffAndLiftsElsewhereStillLetsGo) {
  pointers().Press(0, {100, 100});
  pointers().Move(0, {900, 900});
  EXPECT_TRUE(lane->isPressed()) << "sliding off is not lifting";
  pointers().Release(0, {1500, 900});
  EXPECT_FALSE(lane->isPressed());
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

// The second finger neither adds a down event nor lets the first one's release end the hold.
TEST_F(HoldButtonTest, HeldUntilTheLastOfTwoFingersLifts) {
  pointers().Press(0, {50, 100});
  pointers().Press(1, {150, 100});
  pointers().Release(0, {50, 100});
  EXPECT_TRUE(lane->isPressed());
  pointers().Release(1, {150, 100});
  EXPECT_FALSE(lane->isPressed());
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

// Switching off must release the button by itself, because the finger is still down then. That
// finger's later lift belongs to a press already ended and must not send a second up event.
TEST_F(HoldButtonTest, TurningItOffWhileHeldLetsGoOnceEvenIfTheFingerLiftsAfterItIsBack) {
  struct Case {
    const char* name;
    bool wholeObject;  // the object deactivated, or only the button disabled
  };
  for (const Case& c : {Case{"object", true}, Case{"button", false}}) {
    SCOPED_TRACE(c.name);
    // Both cases use the same button, so the list is emptied while its state has to be clean from
    // the round before.
    heard.clear();
    pointers().Press(0, {100, 100});
    if (c.wholeObject) lane->gameObject()->SetActive(false);
    else lane->SetEnabled(false);
    EXPECT_FALSE(lane->isPressed());
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
    if (c.wholeObject) lane->gameObject()->SetActive(true);
    else lane->SetEnabled(true);
    pointers().Release(0, {100, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
    pointers().Press(0, {100, 100});
    EXPECT_TRUE(lane->isPressed()) << "a new press holds it again";
    pointers().Release(0, {100, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "down", "up"}));
  }
}

// Touch changes are seen when a frame runs, hence a Frame after each. The move to x = 1000 leaves
// the button, which is 200 wide, and the hold goes on until the touch ends.
TEST_F(HoldButtonTest, TheFramesTouchesHoldIt) {
  engine.input().TouchDown(7, {100, 100});
  Frame();
  EXPECT_TRUE(lane->isPressed());
  engine.input().TouchMove(7, {1000, 100});
  Frame();
  engine.input().TouchUp(7);
  Frame();
  EXPECT_FALSE(lane->isPressed());
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
}  // namespace engine
