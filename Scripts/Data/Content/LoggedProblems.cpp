/*
 * Routes log lines above Info into a ProblemList held by reference, which must outlive this
 * object; the destructor restores the enabled state found at construction.
 */
#include "Scripts/Data/Content/LoggedProblems.h"

#include <string>

#include "engine/log/Log.h"

LoggedProblems::LoggedProblems(ProblemList& problems) : wasEnabled_(engine::Log::IsEnabled()) {
  sinkId_ = engine::Log::AddSink([&problems](engine::LogLevel level, std::string_view text) {
    if (level != engine::LogLevel::Info) problems.AddFile(std::string(text));
  });
  engine::Log::SetEnabled(false);
}

LoggedProblems::~LoggedProblems() {
  engine::Log::SetEnabled(wasEnabled_);
  engine::Log::RemoveSink(sinkId_);
}
