/*
 * Works out the path of each file a run uses and refuses the run when two roles share one. A
 * folder where a file belongs, or a file in place of the data folder, is refused first, and the
 * first trouble found is the one reported. The check looks at paths and file status without
 * opening the files.
 */
#include "app/town/RunFiles.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "app/town/ServiceRecordWriter.h"
#include "engine/store/SqliteSettingsStore.h"

namespace fs = std::filesystem;

namespace {
struct Role {
  std::string name;
  fs::path path;
};

// The same file, whether or not it exists yet: through links, and for two names of one existing file.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // Two existing files are compared by identity, which also catches hard links. If either is
  // missing, both paths are resolved as far as they exist and then compared, so /tmp/x/../a
  // matches /tmp/a.
  if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
  const fs::path left = fs::weakly_canonical(a, ec);
  const fs::path right = fs::weakly_canonical(b, ec);
  return !ec && left == right;
}

std::vector<Role> Roles(const RunOptions& options) {
  // SQLite keeps its -wal and -shm files beside the database, so a trace written over either would
  // harm the store as well.
  const fs::path data(options.dataDir);
  const std::string store = engine::SqliteSettingsStore::kFileName;
  std::vector<Role> roles = {{"the settings store", data / store},
                             {"the settings store's journal", data / (store + "-wal")},
                             {"the settings store's journal", data / (store + "-shm")},
                             {"the analytics records", data / ServiceRecordWriter::kAnalyticsFile},
                             {"the attribution records", data / ServiceRecordWriter::kAttributionFile}};
  if (!options.scriptFile.empty()) roles.push_back({"--script", options.scriptFile});
  if (!options.traceFile.empty()) roles.push_back({"--trace", options.traceFile});
  return roles;
}
}  // namespace

bool RunFiles::Check(const RunOptions& options, std::string& problem) {
  std::error_code ec;
  // A data folder that does not exist yet passes.
  if (fs::exists(options.dataDir, ec) && !fs::is_directory(options.dataDir, ec)) {
    problem = "--data " + options.dataDir + " is a file, not a folder";
    return false;
  }
  const std::pair<const char*, const std::string*> files[] = {{"--script", &options.scriptFile},
                                                              {"--trace", &options.traceFile}};
  for (const auto& [option, file] : files) {
    if (!file->empty() && fs::is_directory(*file, ec)) {
      problem = std::string(option) + " " + *file + " is a folder, not a file";
      return false;
    }
  }
  const std::vector<Role> roles = Roles(options);
  for (std::size_t i = 0; i < roles.size(); ++i) {
    // Starting at i + 1 compares each pair once and no role with itself.
    for (std::size_t j = i + 1; j < roles.size(); ++j) {
      if (SameFile(roles[i].path, roles[j].path)) {
        problem =
            roles[j].name + " " + roles[j].path.string() + " is also " + roles[i].name + "; give each its own file";
        return false;
      }
    }
  }
  return true;
}
