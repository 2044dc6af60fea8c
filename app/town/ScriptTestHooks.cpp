#include "app/town/ScriptTestHooks.h"

#include <cstdlib>
#include <string>

#include "Scripts/Data/EnumTraits.h"
#include "Scripts/Event/JobCompletionEvent.h"
#include "app/town/ScriptNumbers.h"
#include "core/Runtime/EventManager/EventManager.h"

namespace {
using Args = std::vector<std::string>;

// 'complete-job JOB SALARY EXPERIENCE': the job's mission ends in success, as a finished mission says.
std::optional<ScriptAction> ParseCompleteJob(const Args& args, std::string& problem) {
  if (!ScriptTestHooks::Enabled()) {
    problem = std::string("'complete-job' is a test hook; it runs only with ") + ScriptTestHooks::kSwitch + "=1";
    return std::nullopt;
  }
  const std::optional<JobType> job = args.size() == 3 ? EnumTraits<JobType>::Parse(args[0]) : std::nullopt;
  const std::optional<int> salary = args.size() == 3 ? ScriptNumbers::ParseInt(args[1]) : std::nullopt;
  const std::optional<int> experience = args.size() == 3 ? ScriptNumbers::ParseInt(args[2]) : std::nullopt;
  if (!job || !salary || !experience) {
    problem = "expected 'complete-job JOB SALARY EXPERIENCE' with a job's name and two whole numbers";
    return std::nullopt;
  }
  return ScriptAction([event = JobCompletionEvent(*job, *salary, *experience)](ScriptContext&, std::string&) {
    ZorvGame::Core::Runtime::EventManager::EventManager::Instance().Raise(event);
    return ScriptStep::kDone;
  });
}
}  // namespace

bool ScriptTestHooks::Enabled() {
  const char* value = std::getenv(kSwitch);
  return value && std::string(value) == "1";
}

void ScriptTestHooks::AddTo(ScriptCommands& commands) { commands.Add("complete-job", ParseCompleteJob); }
