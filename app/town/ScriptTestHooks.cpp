/*
 * Adds two commands that let a script trigger game events without playing up to them. Each parser
 * checks the environment switch first, then the arguments, and returns either an action to run
 * later or nullopt with problem set. Both actions finish in a single step.
 */
#include "app/town/ScriptTestHooks.h"

#include <cstdlib>
#include <string>

#include "Scripts/Data/EnumTraits.h"
#include "Scripts/Event/JobCompletionEvent.h"
#include "Scripts/GameManger/UIManager.h"
#include "app/town/ScriptNumbers.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/tween/Tweens.h"

namespace {
using Args = std::vector<std::string>;

// 'complete-job JOB SALARY EXPERIENCE': the job's mission ends in success, as a finished mission says.
std::optional<ScriptAction> ParseCompleteJob(const Args& args, std::string& problem) {
  if (!ScriptTestHooks::Enabled()) {
    problem = std::string("'complete-job' is a test hook; it runs only with ") + ScriptTestHooks::kSwitch + "=1";
    return std::nullopt;
  }
  // The count is tested ahead of each index, so a wrong number of arguments ends in the same
  // message as an unreadable one.
  const std::optional<JobType> job = args.size() == 3 ? EnumTraits<JobType>::Parse(args[0]) : std::nullopt;
  const std::optional<int> salary = args.size() == 3 ? ScriptNumbers::ParseInt(args[1]) : std::nullopt;
  const std::optional<int> experience = args.size() == 3 ? ScriptNumbers::ParseInt(args[2]) : std::nullopt;
  if (!job || !salary || !experience) {
    problem = "expected 'complete-job JOB SALARY EXPERIENCE' with a job's name and two whole numbers";
    return std::nullopt;
  }
  // The event is built while parsing and held by the action, so running it needs no further
  // checks.
  return ScriptAction([event = JobCompletionEvent(*job, *salary, *experience)](ScriptContext&, std::string&) {
    ZorvGame::Core::Runtime::EventManager::EventManager::Instance().Raise(event);
    return ScriptStep::kDone;
  });
}

// 'end-idle-cooldown': the idle offer's running cooldown ends at once, as its minutes of standing would.
std::optional<ScriptAction> ParseEndIdleCooldown(const Args& args, std::string& problem) {
  if (!ScriptTestHooks::Enabled()) {
    problem = std::string("'end-idle-cooldown' is a test hook; it runs only with ") + ScriptTestHooks::kSwitch + "=1";
    return std::nullopt;
  }
  if (!args.empty()) {
    problem = "expected 'end-idle-cooldown'";
    return std::nullopt;
  }
  return ScriptAction([](ScriptContext&, std::string&) {
    const UIManager* hub = UIManager::Instance();
    // With no hub or no panel there is nothing to end, and the command still counts as done.
    if (const IdleInterPanel* offer = hub ? hub->idleInterPanel.Get() : nullptr)
      engine::Tweens::KillTweensOf(offer, true);  // its only tween between offers is the cooldown's call
    return ScriptStep::kDone;
  });
}
}  // namespace

bool ScriptTestHooks::Enabled() {
  // An unset variable gives null, which must not reach std::string. The value has to be exactly
  // '1'; 'true' or '01' leaves the hooks off.
  const char* value = std::getenv(kSwitch);
  return value && std::string(value) == "1";
}

void ScriptTestHooks::AddTo(ScriptCommands& commands) {
  // The parsers are registered whether or not the switch is set, so a refused command gets their
  // explanation.
  commands.Add("complete-job", ParseCompleteJob);
  commands.Add("end-idle-cooldown", ParseEndIdleCooldown);
}
