#include "app/town/CheckContentCommand.h"

#include "Scripts/Data/Content/ContentLoader.h"
#include "app/town/TownApp.h"

int CheckContentCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() > 1 || (args.size() == 1 && args[0].rfind("-", 0) == 0)) {
    err << "town: " << kName << " takes at most one directory\n" << Usage();
    return TownApp::kBadInput;
  }
  const std::filesystem::path directory = args.empty() ? ContentLoader::DefaultDirectory() : std::filesystem::path(args[0]);
  if (!std::filesystem::is_directory(directory)) {
    out << directory.string() << ": is not a directory\n";
    return TownApp::kError;
  }
  std::vector<ContentProblem> problems;
  ContentLoader::Load(directory, problems);
  for (const ContentProblem& problem : problems) out << problem.ToString() << '\n';
  if (!problems.empty()) {
    out << directory.string() << ": " << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
    return TownApp::kError;
  }
  out << directory.string() << ": content OK\n";
  return TownApp::kOk;
}

const char* CheckContentCommand::Usage() {
  return "usage: town check-content [DIR]\n"
         "  Checks the balancing tables in DIR (default: the shipped content) and prints\n"
         "  each problem as FILE: row N: WHAT. Exits 1 when there is any, 0 otherwise.\n";
}
