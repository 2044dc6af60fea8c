/*
 * Tests how AIBehaviour switches and steps its state machine, using a small behaviour whose states
 * log their hooks. Each hook appends a line to one shared list, so a test reads the exact order of
 * exits, enters and updates. The list is cleared after the preparation wherever only later hooks
 * matter. Errors and warnings are checked as well, since refused switches show up there.
 */
#include "Scripts/AIBot/AIBehaviour.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EngineFixture.h"
#include "core/Runtime/FSM/FSMAction.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ZorvGame::Core::Runtime::FSM::FSM;
using ZorvGame::Core::Runtime::FSM::FSMAction;
using ZorvGame::Core::Runtime::FSM::FSMState;

// Writes "State.Hook" for each hook; an enter hook can be given extra work.
class LoggingAction : public FSMAction {
 public:
  LoggingAction(FSMState* owner, std::vector<std::string>& told, std::string state)
      : FSMAction(owner), told(told), state(std::move(state)) {}

  // Runs after the enter line is logged, so a switch made here logs its own lines after it.
  std::function<void()> onEnter;

  void OnEnter() override {
    told.push_back(state + ".OnEnter");
    if (onEnter) onEnter();
  }
  void OnUpdate(float /*dt*/) override { told.push_back(state + ".OnUpdate"); }
  void OnExit() override { told.push_back(state + ".OnExit"); }

 private:
  // Refers to the behaviour's list, so the lines of all its states fall into one sequence.
  std::vector<std::string>& told;
  std::string state;
};

// A behaviour holding Idle, Move and Find only, as a pet or a job bot holds a few.
class WalkerBehaviour : public AIBehaviour {
 public:
  WalkerBehaviour() {
    fsm = std::make_shared<FSM>("Walker");
    // Kept so that a test can give Idle's enter hook extra work.
    idle = Add(AiState::Idle);
    Add(AiState::Move);
    Add(AiState::Find);
  }

  void ChangeState(AiState state) override { SwitchState(state); }
  // The machine's own id, to see the switch reached the framework.
  int MachineState() const { return fsm->GetCurrentState(); }

  std::vector<std::string> told;
  LoggingAction* idle = nullptr;

 private:
  LoggingAction* Add(AiState state) {
    // The machine knows states by number, so the enum value is converted here, and its name
    // becomes the prefix of the logged lines.
    FSMState* owner = fsm->AddState(EnumTraits<AiState>::ToNumber(state));
    return FSMAction::Create<LoggingAction>(owner, told, EnumName(state));
  }
};

class AIBehaviourTest : public EngineFixture {
 protected:
  WalkerBehaviour behaviour;
};

TEST_F(AIBehaviourTest, AFreshMachineReadsIdleAndAskingForIdleRunsNothing) {
  EXPECT_EQ(behaviour.GetCurrentState(), AiState::Idle);
  behaviour.ChangeState(AiState::Idle);
  EXPECT_THAT(behaviour.told, IsEmpty());
}

TEST_F(AIBehaviourTest, ASwitchExitsTheOldStateThenEntersTheNewOne) {
  behaviour.ChangeState(AiState::Move);
  behaviour.ChangeState(AiState::Find);
  // No "Idle.OnExit" comes first: the fresh machine reads as Idle without having entered it.
  EXPECT_THAT(behaviour.told, ElementsAre("Move.OnEnter", "Move.OnExit", "Find.OnEnter"));
  EXPECT_EQ(behaviour.GetCurrentState(), AiState::Find);
  // Find has the number 7 in AiState, and the machine reports that raw number.
  EXPECT_EQ(behaviour.MachineState(), 7);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(AIBehaviourTest, AskingForTheCurrentStateRunsNoHooks) {
  behaviour.ChangeState(AiState::Move);
  behaviour.told.clear();
  behaviour.ChangeState(AiState::Move);
  EXPECT_THAT(behaviour.told, IsEmpty());
}

TEST_F(AIBehaviourTest, AnEnterHookThatSwitchesAgainHasTheLastWord) {
  behaviour.idle->onEnter = [this] { behaviour.ChangeState(AiState::Find); };
  // Move comes first because asking a fresh machine for Idle runs nothing, and the hook would
  // never fire.
  behaviour.ChangeState(AiState::Move);
  behaviour.ChangeState(AiState::Idle);
  // Idle is entered, its hook asks for Find, and Idle is left at once; the outer switch to Idle
  // must not overwrite that result when it returns.
  EXPECT_THAT(behaviour.told,
              ElementsAre("Move.OnEnter", "Move.OnExit", "Idle.OnEnter", "Idle.OnExit", "Find.OnEnter"));
  EXPECT_EQ(behaviour.GetCurrentState(), AiState::Find);
  EXPECT_EQ(behaviour.CurrentState(), AiState::Find);
}

TEST_F(AIBehaviourTest, AStateTheMachineDoesNotHoldIsAnErrorAndNoSwitch) {
  struct Case {
    AiState state;
    const char* error;
  };
  // The error names a state by its enum name, or by its bare number when it has none, as with 42.
  const std::vector<Case> cases = {{AiState::Flee, "FSM does not contain state Flee"},
                                   {static_cast<AiState>(42), "FSM does not contain state 42"}};
  behaviour.ChangeState(AiState::Move);
  for (const Case& held : cases) {
    SCOPED_TRACE(held.error);
    log.Clear();
    behaviour.told.clear();
    behaviour.ChangeState(held.state);
    EXPECT_THAT(Errors(), ElementsAre(held.error));
    EXPECT_THAT(behaviour.told, IsEmpty());
    EXPECT_EQ(behaviour.GetCurrentState(), AiState::Move);
    // The two getters part here: GetCurrentState stays at Move, where the machine still is, while
    // CurrentState gives the state last asked for, even though it was refused.
    EXPECT_EQ(behaviour.CurrentState(), held.state);
  }
}

TEST_F(AIBehaviourTest, TheMachineStepsOnlyWhileCalculating) {
  behaviour.ChangeState(AiState::Move);
  behaviour.told.clear();
  // Runs one update and counts the hooks it caused: 1 means the current state was updated, 0 that
  // the machine stood still.
  const auto steps = [this] {
    behaviour.told.clear();
    behaviour.Update(0.02f);
    return behaviour.told.size();
  };
  EXPECT_EQ(steps(), 0u) << "a fresh behaviour waits for its set-up";
  behaviour.StartCalculating();
  EXPECT_EQ(steps(), 1u);
  behaviour.Pause(true);
  EXPECT_EQ(steps(), 0u);
  behaviour.Pause(false);
  EXPECT_EQ(steps(), 1u);
  behaviour.Stop();
  EXPECT_EQ(steps(), 0u);
}

TEST_F(AIBehaviourTest, ADisposedBehaviourStepsAndSwitchesNothing) {
  behaviour.ChangeState(AiState::Move);
  behaviour.StartCalculating();
  behaviour.Dispose();
  // Drops whatever was logged up to and including Dispose, so that only the two calls below are
  // judged.
  behaviour.told.clear();
  behaviour.Update(0.02f);
  behaviour.ChangeState(AiState::Find);
  EXPECT_THAT(behaviour.told, IsEmpty());
  // With the machine gone the state reads as Idle, not as the Move it was in.
  EXPECT_EQ(behaviour.GetCurrentState(), AiState::Idle);
  // Exactly one warning is expected, for the switch; the update passes silently.
  EXPECT_THAT(Warnings(), ElementsAre("AIBehaviour: no state machine for Find; nothing switched"));
}

}  // namespace
