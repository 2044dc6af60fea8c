/*
 * Checks a directory of game content from the command line and turns the outcome into an exit
 * code. Run settles which directory is meant, then Report loads it and prints what is wrong.
 * Report stays silent on sound content, so the OK line comes from Run and other callers can do
 * without it.
 */
#include "app/town/CheckContentCommand.h"

#include <optional>

#include "Scripts/Data/Content/ContentLoader.h"
#include "app/town/TownApp.h"

namespace {
// The one directory of the command line, if it names at most one: DIR or --content DIR.
std::optional<std::filesystem::path> DirectoryOf(const std::vector<std::string>& args) {
  if (args.empty()) return ContentLoader::DefaultDirectory();
  if (args.size() == 2 && args[0] == "--content") return std::filesystem::path(args[1]);
  // A leading dash marks an option, so a lone --content or a mistyped flag falls through to the
  // usage message. A directory whose name starts with a dash can still be given after --content.
  if (args.size() == 1 && args[0].rfind("-", 0) != 0) return std::filesystem::path(args[0]);
  return std::nullopt;
}
}  // namespace

int CheckContentCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<std::filesystem::path> directory = DirectoryOf(args);
  if (!directory) {
    err << "town: " << kName << " takes at most one directory\n" << Usage();
    return TownApp::kBadInput;
  }
  if (!Report(*directory, out)) return TownApp::kError;
  out << directory->string() << ": content OK\n";
  return TownApp::kOk;
}

bool CheckContentCommand::Report(const std::filesystem::path& directory, std::ostream& out) {
  if (!std::filesystem::is_directory(directory)) {
    out << directory.string() << ": is not a directory\n";
    return false;
  }
  std::vector<ContentProblem> problems;
  // Loaded only for the problems it collects; the result itself is not kept.
  ContentLoader::Load(directory, problems);
  for (const ContentProblem& problem : problems) out << problem.ToString() << '\n';
  if (problems.empty()) return true;
  out << directory.string() << ": " << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
  return false;
}

const char* CheckContentCommand::Usage() {
  return "usage: town check-content [DIR | --content DIR]\n"
         "  Checks the balancing tables and catalogues in DIR (default: the shipped content) and\n"
         "  prints each problem as FILE: row N: WHAT. Exits 1 when there is any, 0 otherwise.\n";
}
