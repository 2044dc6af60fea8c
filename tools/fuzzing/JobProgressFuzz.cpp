// Any stored job progress text reads without a crash, whatever its nesting or
// numbers, as a table of known jobs with levels 1 to 20 and experience of zero
// or more, that writes and reads back as itself.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Scripts/Data/JobProgressText.h"
#include "engine/log/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::SetEnabled(false);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto table = JobProgressText::Read(text);
  for (const auto& [job, progress] : table) {
    if (progress.Level < 1 || progress.Level > JobProgressData::kMaxLevel || progress.Experience < 0) std::abort();
  }
  const auto again = JobProgressText::Read(JobProgressText::Write(JobProgressText::Table(table)));
  if (again.size() != table.size()) std::abort();
  for (const auto& [job, progress] : table) {
    const auto it = again.find(job);
    if (it == again.end() || it->second.Level != progress.Level || it->second.Experience != progress.Experience) {
      std::abort();
    }
  }
  return 0;
}
