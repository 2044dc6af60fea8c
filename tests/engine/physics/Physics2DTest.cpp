/*
 * Exercises 2D triggers with a note moved down through three stacked areas. MovePosition requests
 * a move, Step advances the clock by 0.02 seconds and carries it out, and ZoneLog components on
 * the note and the areas record who entered or left. Take empties a log, so each check sees what
 * has happened since the last one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Heard = std::vector<std::string>;

class ZoneLog : public engine::Behaviour {
  ENGINE_BEHAVIOUR(ZoneLog, "Test.ZoneLog")

 public:
  Heard heard;
  void OnTriggerEnter2D(engine::Collider2D& other) override { heard.push_back("enter:" + other.gameObject()->Name()); }
  void OnTriggerExit2D(engine::Collider2D& other) override { heard.push_back("exit:" + other.gameObject()->Name()); }
  Heard Take() {
    Heard taken;
    taken.swap(heard);
    return taken;
  }
};

// One lane: three areas stacked without gaps, a note above them.
class Physics2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With a height of 100 the areas span 300 to 400, 200 to 300 and 100 to 200, so neighbours
    // share an edge.
    Area("bad", 350, 100);
    Area("good", 250, 100);
    Area("perfect", 150, 100);
    note = engine.world().CreateObject("Note");
    // The depth of 5 differs from the areas' 0, so the expected contacts show that z plays no part
    // in the overlap.
    note->transform()->SetPosition({0, 600, 5});
    note->AddComponent<engine::BoxCollider2D>()->SetSize({40, 20});
    body = note->AddComponent<engine::Rigidbody2D>();
    log = note->AddComponent<ZoneLog>();
    // Puts the note into the simulation at y = 600, clear of the areas, before a test starts.
    Step();
  }
  engine::GameObject* Area(const char* name, float centreY, float height) {
    engine::GameObject* area = engine.world().CreateObject(name);
    area->transform()->SetPosition({0, centreY, 0});
    area->AddComponent<engine::BoxCollider2D>()->SetSize({100, height});
    area->AddComponent<ZoneLog>();
    return area;
  }
  void Step() {
    clock.Advance(0.02);
    engine.Step();
  }
  void MoveTo(float y) {
    body->MovePosition({0, y});
    Step();
  }
  engine::ManualClock clock;
  engine::Engine engine{clock};
  engine::GameObject* note = nullptr;
  engine::Rigidbody2D* body = nullptr;
  ZoneLog* log = nullptr;
};

TEST_F(Physics2DTest, AFallingNoteHearsEveryAreaInOrder) {
  for (float y = 600; y > 0; y -= 6) MoveTo(y);
  // The note is 20 high, so around y = 300 it overlaps both bad and good. It therefore enters the
  // next area before it leaves the last.
  EXPECT_EQ(log->Take(), (Heard{"enter:bad", "enter:good", "exit:bad", "enter:perfect", "exit:good", "exit:perfect"}));
  EXPECT_EQ(engine.world().Find("good")->GetComponent<ZoneLog>()->Take(), (Heard{"enter:Note", "exit:Note"}));
}

TEST_F(Physics2DTest, MovesLandAtTheFixedStepKeepingDepth) {
  body->MovePosition({3, 380});
  // The request alone changes nothing. The body is still at its starting point until the step
  // runs.
  EXPECT_EQ(body->position(), Vector2(0, 600));
  Step();
  // The 2D move sets x and y and leaves the transform's z at 5.
  EXPECT_EQ(note->transform()->position(), Vector3(3, 380, 5));
  EXPECT_EQ(log->Take(), Heard{"enter:bad"});
}

TEST_F(Physics2DTest, WithinOneStepEntersComeBeforeExits) {
  MoveTo(310);  // bad only
  log->Take();
  MoveTo(290);  // good only
  EXPECT_EQ(log->Take(), (Heard{"enter:good", "exit:bad"}));
}

// At 150 the note lies inside perfect alone, but the move from 600 went across bad and good, so
// they are entered too. Their exits follow one step later.
TEST_F(Physics2DTest, AJumpOverAnAreaStillTouchesIt) {
  MoveTo(150);
  EXPECT_EQ(log->Take(), (Heard{"enter:bad", "enter:good", "enter:perfect"}));
  Step();
  EXPECT_EQ(log->Take(), (Heard{"exit:bad", "exit:good"}));
}

// Neither side hears an exit when the note is switched off. After it returns at y = 600 the old
// contact must not show up late either.
TEST_F(Physics2DTest, ADisabledNoteForgetsItsAreasSilently) {
  MoveTo(350);
  log->Take();
  note->SetActive(false);
  Step();
  note->transform()->SetPosition({0, 600, 5});
  note->SetActive(true);
  Step();
  EXPECT_EQ(log->Take(), Heard{});
  EXPECT_EQ(engine.world().Find("bad")->GetComponent<ZoneLog>()->Take(), Heard{"enter:Note"});
}

TEST_F(Physics2DTest, AreasWithoutBodiesNeverMeet) {
  // Spans 150 to 450 and so overlaps all three areas, but without a Rigidbody2D on either side no
  // pair is reported.
  Area("overlapping", 300, 300);
  Step();
  EXPECT_EQ(engine.world().Find("overlapping")->GetComponent<ZoneLog>()->Take(), Heard{});
}

// A second note and a part of the first one (a child collider of its body) over the same area.
TEST_F(Physics2DTest, TwoNotesMeetOnceEachWayAndABodysOwnPartsNeverMeet) {
  engine::GameObject* tail = engine.world().CreateObject("Tail");
  tail->transform()->SetParent(note->transform());
  // Spans 600 to 620 and overlaps the note's own 590 to 610, which must go unreported because both
  // belong to one body.
  tail->transform()->SetPosition({0, 610, 5});
  tail->AddComponent<engine::BoxCollider2D>()->SetSize({40, 20});
  tail->AddComponent<ZoneLog>();
  engine::GameObject* other = engine.world().CreateObject("Other");
  other->transform()->SetPosition({10, 900, 5});
  other->AddComponent<engine::BoxCollider2D>()->SetSize({40, 20});
  engine::Rigidbody2D* otherBody = other->AddComponent<engine::Rigidbody2D>();
  auto* otherLog = other->AddComponent<ZoneLog>();
  Step();
  log->Take();
  otherBody->MovePosition({10, 605});
  Step();
  EXPECT_EQ(log->Take(), Heard{"enter:Other"});
  // This log was not emptied beforehand, so the single entry also shows that the tail never heard
  // the note.
  EXPECT_EQ(tail->GetComponent<ZoneLog>()->Take(), Heard{"enter:Other"});
  EXPECT_EQ(otherLog->Take(), (Heard{"enter:Note", "enter:Tail"}));
}

}  // namespace
