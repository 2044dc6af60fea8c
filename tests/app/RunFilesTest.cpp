/*
 * Checks which combinations of data folder, script and trace paths RunFiles::Check accepts, and
 * the exact message for those it refuses. Each case is joined to a temporary folder's path,
 * checked, and compared with its expected problem.
 */
#include "app/town/RunFiles.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The expected result follows from problem alone: an empty text means that Check must return true.
struct FilesCase {
  const char* name;
  std::string data, script, trace;  // in the test's folder; empty for none
  std::string problem;              // empty when the files are fine; DIR is the test's folder
};

// The checks the app-level runs cannot reach: their runner always names its own data folder.
TEST(RunFilesTest, EachRoleNeedsAFileOfItsOwnOfTheRightKind) {
  enginetest::TempFolder folder;
  const std::string dir = folder.path().string();
  // Just plain.txt and data exist. The folder "new" is deliberately never made, so its cases show
  // that clashes are found before a first run has created anything.
  std::ofstream(folder.File("plain.txt")) << "x";
  fs::create_directories(folder.File("data"));
  const std::vector<FilesCase> cases = {
      {"DistinctFilesAreFine", "data", "plain.txt", "trace.jsonl", ""},
      {"ATraceNotYetWrittenInANewDataFolderIsFine", "new", "", "new/trace.jsonl", ""},
      {"DataIsAFile", "plain.txt", "", "", "--data DIR/plain.txt is a file, not a folder"},
      {"TraceOnTheJournal", "data", "", "data/settings.db-wal",
       "--trace DIR/data/settings.db-wal is also the settings store's journal; give each its own file"},
      {"TraceOnTheAttributionRecordsOfANewFolder", "new", "", "new/./attribution.jsonl",
       "--trace DIR/new/./attribution.jsonl is also the attribution records; give each its own file"},
      {"ScriptAndTraceByTwoSpellings", "data", "plain.txt", "data/../plain.txt",
       "--trace DIR/data/../plain.txt is also --script; give each its own file"},
  };
  for (const FilesCase& c : cases) {
    SCOPED_TRACE(c.name);
    RunOptions options;
    // The data folder is set in every case, while an empty script or trace leaves that option at
    // its default.
    options.dataDir = dir + "/" + c.data;
    if (!c.script.empty()) options.scriptFile = dir + "/" + c.script;
    if (!c.trace.empty()) options.traceFile = dir + "/" + c.trace;
    std::string problem;
    EXPECT_EQ(RunFiles::Check(options, problem), c.problem.empty());
    std::string expected = c.problem;
    // The temporary folder's path is known only at run time. One replacement is enough, as no
    // message holds DIR twice.
    if (const std::size_t at = expected.find("DIR"); at != std::string::npos) expected.replace(at, 3, dir);
    EXPECT_EQ(problem, expected);
  }
}

}  // namespace
