/*
 * Exercises the state machine through actions that write each hook call to a shared log. A machine
 * holds states by id, a state holds its actions in the order they were created, and starting,
 * updating, changing state or sending an event is passed on to the actions of the state concerned.
 * The tests compare the log with the expected order, and the engine's captured warnings and errors
 * where a call is refused. The last one covers a machine that is replaced while its own update is
 * running.
 */
#include "core/Runtime/FSM/FSM.h"

#include <functional>

#include <gmock/gmock.h>

#include "core/EngineFixture.h"
#include "core/Runtime/FSM/FSMAction.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ZorvGame::Core::Runtime::FSM::FSM;
using ZorvGame::Core::Runtime::FSM::FSMAction;
using ZorvGame::Core::Runtime::FSM::FSMState;
using ZorvGame::Core::Runtime::FSM::StateActionType;

// Shared by the tests and never emptied on its own; each test that reads it starts from a clear,
// in SetUp or in its own body.
std::vector<std::string>& Told() {
  static std::vector<std::string> told;
  return told;
}

// Records every hook as "name.Hook"; a hook can be given extra work.
class RecordingAction : public FSMAction {
 public:
  RecordingAction(FSMState* owner, std::string name) : FSMAction(owner), name(std::move(name)) {}

  std::function<void()> onEnter;
  std::function<void()> onUpdate;

  void OnEnter() override {
    Told().push_back(name + ".OnEnter");
    if (onEnter) onEnter();
  }
  void OnUpdate(float dt) override {
    // The time is written in whole milliseconds to keep float digits out of the expected text: 0.5
    // becomes 500 and 0.1 becomes 100.
    Told().push_back(name + ".OnUpdate " + std::to_string(static_cast<int>(dt * 1000)));
    if (onUpdate) onUpdate();
  }
  void OnFixUpdate(float) override { Told().push_back(name + ".OnFixUpdate"); }
  void OnExit() override { Told().push_back(name + ".OnExit"); }
  void OnDestroy() override { Told().push_back(name + ".OnDestroy"); }

 private:
  std::string name;
};

// Counts destructor calls of CountedAction. It is static, so a test sets it to 0 before relying on
// it.
int& ActionsDestroyed() {
  static int count = 0;
  return count;
}

class CountedAction : public RecordingAction {
 public:
  using RecordingAction::RecordingAction;
  ~CountedAction() override { ++ActionsDestroyed(); }
};

// Gives each test a machine that has not been started, with state 0 holding two actions and state
// 1 holding one. The two actions on idle make order and interrupted passes visible. The pointers
// are only borrowed and nothing here deletes them.
class FSMTest : public EngineFixture {
 protected:
  FSM fsm{"ally"};
  FSMState* idle = nullptr;
  FSMState* move = nullptr;
  RecordingAction* idleFirst = nullptr;
  RecordingAction* idleSecond = nullptr;

  void SetUp() override {
    Told().clear();
    idle = fsm.AddState(0);
    move = fsm.AddState(1);
    idleFirst = FSMAction::Create<RecordingAction>(idle, "idle1");
    idleSecond = FSMAction::Create<RecordingAction>(idle, "idle2");
    FSMAction::Create<RecordingAction>(move, "move");
  }
};

// Fixes each number and the one-byte size, so inserting or reordering enumerators fails here.
TEST(StateActionTypeTest, ValuesAreTheStoredOnes) {
  EXPECT_EQ(static_cast<int>(StateActionType::OnEnter), 1);
  EXPECT_EQ(static_cast<int>(StateActionType::OnExit), 2);
  EXPECT_EQ(static_cast<int>(StateActionType::OnUpdate), 3);
  EXPECT_EQ(static_cast<int>(StateActionType::OnFixUpdate), 4);
  EXPECT_EQ(static_cast<int>(StateActionType::OnDestroy), 5);
  EXPECT_EQ(sizeof(StateActionType), 1u);
}

TEST_F(FSMTest, BeforeAnyStateUpdateDoesNothingAndTheStatesReadZero) {
  fsm.Update(0.1f);
  fsm.FixUpdate(0.1f);
  fsm.Destroy();
  EXPECT_THAT(Told(), IsEmpty());
  // 0 is also the id of idle, so this reading alone cannot tell a machine without a state from one
  // in state 0; the empty log above shows that none was entered.
  EXPECT_EQ(fsm.GetCurrentState(), 0);
  EXPECT_EQ(fsm.GetPreviousState(), 0);
  EXPECT_EQ(fsm.Name(), "ally");
}

TEST_F(FSMTest, ActionsAreToldInTheOrderTheyWereMade) {
  fsm.Start(0);
  fsm.Update(0.5f);
  fsm.FixUpdate(0.02f);
  fsm.Destroy();
  EXPECT_THAT(Told(), ElementsAre("idle1.OnEnter", "idle2.OnEnter", "idle1.OnUpdate 500", "idle2.OnUpdate 500",
                                  "idle1.OnFixUpdate", "idle2.OnFixUpdate", "idle1.OnDestroy", "idle2.OnDestroy"));
  EXPECT_EQ(fsm.GetCurrentState(), 0);
  EXPECT_THAT(idle->GetActions(), ::testing::SizeIs(2));
  EXPECT_EQ(idleFirst->GetOwner(), idle);
}

TEST_F(FSMTest, ChangingStateExitsTheOldOneAndRemembersIt) {
  fsm.ChangeToState(idle);
  // Drops the enter calls of idle so that only the change itself is compared.
  Told().clear();
  fsm.ChangeToState(move);
  EXPECT_THAT(Told(), ElementsAre("idle1.OnExit", "idle2.OnExit", "move.OnEnter"));
  EXPECT_EQ(fsm.GetCurrentState(), 1);
  EXPECT_EQ(fsm.GetPreviousState(), 0);
}

TEST_F(FSMTest, ChangingToTheCurrentStateExitsAndEntersItAgain) {
  fsm.ChangeToState(move);
  Told().clear();
  fsm.ChangeToState(move);
  EXPECT_THAT(Told(), ElementsAre("move.OnExit", "move.OnEnter"));
  // Re-entering counts as a change, so the previous state becomes 1, the same as the current one.
  EXPECT_EQ(fsm.GetPreviousState(), 1);
}

TEST_F(FSMTest, AnEnterHookThatChangesStateEndsThePassOfItsState) {
  // The change runs inside the enter pass of idle. Both idle actions are told to exit, although
  // idle2 was never told to enter, and once move is entered the interrupted pass stops instead of
  // going on to idle2.
  idleFirst->onEnter = [this] { fsm.ChangeToState(move); };
  fsm.ChangeToState(idle);
  EXPECT_THAT(Told(), ElementsAre("idle1.OnEnter", "idle1.OnExit", "idle2.OnExit", "move.OnEnter"));
  EXPECT_EQ(fsm.GetCurrentState(), 1);
  EXPECT_EQ(fsm.GetPreviousState(), 0);
}

TEST_F(FSMTest, AnEventFollowsTheCurrentStatesTransition) {
  idle->AddTransition(7, move);
  fsm.Start(0);
  // Resolving only looks the target up. The machine stays in idle, which is why the event sent
  // below still finds its transition.
  EXPECT_EQ(fsm.ResolveTransition(7), move);
  EXPECT_EQ(fsm.ResolveTransition(8), nullptr);
  idle->SendEvent(7);
  EXPECT_EQ(fsm.GetCurrentState(), 1);
  // The failed lookup of event 8 logs nothing either; with no current state, a lookup does warn.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FSMTest, EnterAndExitStateTellTheActionsWithoutChangingState) {
  fsm.Start(0);
  Told().clear();
  // These two calls run the hooks of move directly and leave the machine in idle, so the current
  // state still reads 0.
  fsm.EnterState(move);
  fsm.ExitState(move);
  EXPECT_THAT(Told(), ElementsAre("move.OnEnter", "move.OnExit"));
  EXPECT_EQ(fsm.GetCurrentState(), 0);
}

TEST_F(FSMTest, MistakesAreLoggedAndChangeNothing) {
  // Id 1 was taken by move in SetUp, so the answer is null and the existing state stays.
  EXPECT_EQ(fsm.AddState(1), nullptr);
  fsm.Start(5);
  EXPECT_EQ(fsm.GetCurrentState(), 0);
  fsm.Start(0);
  fsm.SendEvent(3);
  idle->AddTransition(4, move);
  // The first transition for an event wins: 4 keeps leading to move. This refusal is logged as an
  // error, the others in this test as warnings.
  idle->AddTransition(4, idle);
  EXPECT_EQ(idle->GetTransition(4), move);
  EXPECT_EQ(fsm.GetCurrentState(), 0);
  EXPECT_THAT(Warnings(), ElementsAre("The FSM already contains: 1", "The FSM doesn't contain: 5",
                                      "The current state has no transition for event 3"));
  EXPECT_THAT(Errors(), ElementsAre("state 0 already contains transition for 4"));
}

// Without a state these would read through nothing.
TEST_F(FSMTest, EventsAndChangesWithoutAStateWarnAndDoNothing) {
  fsm.SendEvent(2);
  // Sending and resolving give the same warning when there is no current state, so the text is
  // expected twice.
  EXPECT_EQ(fsm.ResolveTransition(2), nullptr);
  fsm.ChangeToState(nullptr);
  EXPECT_EQ(fsm.GetCurrentState(), 0);
  EXPECT_THAT(Told(), IsEmpty());
  EXPECT_THAT(Warnings(), ElementsAre("The FSM ally has no current state for event 2",
                                      "The FSM ally has no current state for event 2",
                                      "The FSM ally cannot change to a missing state"));
}

// AddState answers null for a duplicate id; building on that answer must not crash.
TEST_F(FSMTest, AnActionBuiltOnAStateThatWasNotAddedWarnsAndIsNotAttached) {
  FSM other("other");
  // Built by hand with a reference to the other machine but never added to it, so it is a real
  // state that no machine knows. The other case below passes null, because id 0 is already taken.
  FSMState stray(3, other);
  EXPECT_EQ(FSMAction::Create<RecordingAction>(fsm.AddState(0), "lost"), nullptr);
  EXPECT_EQ(FSMAction::Create<RecordingAction>(&stray, "stray"), nullptr);
  EXPECT_THAT(stray.GetActions(), IsEmpty());
  // The name is computed rather than written out, because the action's class sits in an unnamed
  // namespace and compilers spell that differently.
  const std::string warning = "The action " + FSMAction::FullNameOf(typeid(RecordingAction)) +
                              " was built on a state that was not added; it is not attached";
  EXPECT_THAT(Warnings(), ElementsAre("The FSM already contains: 0", warning, warning));
}

TEST(FSMActionTest, FullNamesAreDotted) {
  EXPECT_EQ(FSMAction::FullNameOf(typeid(FSMAction)), "ZorvGame.Core.Runtime.FSM.FSMAction");
}

// A behaviour that is set up again from inside its machine's own hook drops
// the old machine there; its actions must outlive the hook that dropped them.
TEST(FSMLifetimeTest, AMachineReplacedFromItsOwnHookLivesUntilTheHookReturns) {
  Told().clear();
  ActionsDestroyed() = 0;
  std::shared_ptr<FSM> holder = std::make_shared<FSM>("pet");
  FSMState* state = holder->AddState(0);
  auto* first = FSMAction::Create<CountedAction>(state, "first");
  FSMAction::Create<CountedAction>(state, "second");
  // Starts at -1 so that the 0 expected later also proves the hook ran.
  int destroyedInsideHook = -1;
  first->onUpdate = [&] {
    // Replaces the machine whose update is calling this very lambda. The action owns the lambda,
    // so destroying it here would pull the captures away before the next line uses them.
    holder = std::make_shared<FSM>("pet again");
    destroyedInsideHook = ActionsDestroyed();
  };
  holder->ChangeToState(state);
  std::shared_ptr<FSM> running = holder;
  // Gives up the extra reference before the update, leaving holder as the test's only owner, so
  // the assignment in the hook really lets go of the old machine.
  running.reset();
  holder->Update(0.1f);
  EXPECT_EQ(destroyedInsideHook, 0);
  // Both old actions are gone once Update has returned. The log shows that the pass was still
  // finished first, as second got its update after the replacement.
  EXPECT_EQ(ActionsDestroyed(), 2);
  EXPECT_THAT(Told(), ElementsAre("first.OnEnter", "second.OnEnter", "first.OnUpdate 100", "second.OnUpdate 100"));
}

}  // namespace
