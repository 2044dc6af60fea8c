// Any bytes as a content table file are read or refused without a crash,
// whatever their nesting, numbers or text; a file refused says why.
// The reader reads files, so each input is written to a scratch folder first.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Scripts/Data/Content/TableFile.h"

namespace {
namespace fs = std::filesystem;

// A scratch folder of this process, removed when it exits.
struct ScratchFolder {
  ScratchFolder() { fs::create_directories(path); }
  ~ScratchFolder() { fs::remove_all(path); }
  fs::path path = fs::temp_directory_path() / ("town-table-fuzz-" + std::to_string(::getpid()));
};

const fs::path& Folder() {
  static const ScratchFolder folder;
  return folder.path;
}

// Reads the file as rows of one kind.
template <typename Row>
void ReadAs(const std::string& listName) {
  std::vector<ContentProblem> all;
  ProblemList problems(all, "table.json");
  const auto rows = TableFile::ReadRows<Row>(Folder(), listName, problems);
  if (!rows && all.empty()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(Folder() / "table.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  ReadAs<RawShirtData>("rawShirtDatas");
  ReadAs<RawDancerInfoData>("rawDancerInfoDatas");
  ReadAs<RawJobPoliceLevelData>("rawJobPoliceLevelDatas");
  return 0;
}
