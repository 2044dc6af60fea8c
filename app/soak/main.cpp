// soak-check TRACE DATA
// Reads a soak's trace and data folder and prints every rule the run broke
// (an error line, memory that grew, a pool that grew, a store that fails its
// integrity check). Exit 0 when it held, 1 when it did not, 2 on bad arguments.

#include <iostream>

#include "app/town/SoakCheck.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: soak-check TRACE DATA\n";
    return 2;
  }
  std::vector<std::string> problems;
  const std::vector<nlohmann::json> trace = SoakCheck::ReadTrace(argv[1], problems);
  for (std::string& problem : SoakCheck::TraceProblems(trace)) problems.push_back(std::move(problem));
  for (std::string& problem : SoakCheck::StoreProblems(argv[2])) problems.push_back(std::move(problem));
  for (const std::string& problem : problems) std::cout << problem << '\n';
  std::size_t hours = 0;
  for (const nlohmann::json& record : trace) hours += record.value("kind", "") == "memory";
  std::cout << "soak: " << hours << " game hours, " << trace.size() << " trace records, " << problems.size()
            << " problems\n";
  return problems.empty() ? 0 : 1;
}
