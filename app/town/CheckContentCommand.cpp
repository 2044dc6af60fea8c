#include "app/town/CheckContentCommand.h"

#include <optional>

#include "Scripts/Data/Content/ContentLoader.h"
#include "Scripts/Data/Content/TownLayoutFile.h"
#include "Scripts/Data/Content/TownNavMeshBake.h"
#include "app/town/TownApp.h"

namespace {
// The one directory of the command line, if it names at most one: DIR or --content DIR.
std::optional<std::filesystem::path> DirectoryOf(const std::vector<std::string>& args) {
  if (args.empty()) return ContentLoader::DefaultDirectory();
  if (args.size() == 2 && args[0] == "--content") return std::filesystem::path(args[1]);
  if (args.size() == 1 && args[0].rfind("-", 0) != 0) return std::filesystem::path(args[0]);
  return std::nullopt;
}

// Bakes the navigation mesh of the layout in directory, unless the layout cannot be read.
bool Bake(const std::filesystem::path& directory, std::ostream& out) {
  std::vector<ContentProblem> problems;
  ProblemList layoutProblems(problems, TownLayoutFile::kFile);
  const TownLayout layout = TownLayoutFile::Read(directory, layoutProblems);
  for (const ContentProblem& problem : problems) out << problem.ToString() << '\n';
  if (!problems.empty() || !TownNavMeshBake::Bake(directory, layout)) return false;
  out << (directory / TownNavMeshBake::kMeshFile).string() << ": baked\n";
  return true;
}
}  // namespace

int CheckContentCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const bool bake = !args.empty() && args.front() == kBakeOption;
  const std::optional<std::filesystem::path> directory =
      DirectoryOf(bake ? std::vector<std::string>(args.begin() + 1, args.end()) : args);
  if (!directory) {
    err << "town: " << kName << " takes at most one directory\n" << Usage();
    return TownApp::kBadInput;
  }
  if (bake && !Bake(*directory, out)) return TownApp::kError;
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
  ContentLoader::Load(directory, problems);
  for (const ContentProblem& problem : problems) out << problem.ToString() << '\n';
  if (problems.empty()) return true;
  out << directory.string() << ": " << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
  return false;
}

const char* CheckContentCommand::Usage() {
  return "usage: town check-content [--bake-navmesh] [DIR | --content DIR]\n"
         "  Checks the balancing tables, catalogues and town layout in DIR (default: the shipped\n"
         "  content) and prints each problem as FILE: row N: WHAT. Exits 1 when there is any, 0\n"
         "  otherwise. --bake-navmesh first bakes the town's navigation mesh into DIR.\n";
}
