/*
 * Runs the built town binary as a child process and checks its exit status and the text it prints,
 * mostly for the check-content command. RunTown does each run and hands back both results as an
 * Outcome. Cases that need broken content take a ContentCopy, damage it, and pass its folder on
 * the command line. Status 1 stands for content that cannot be used and 2 for a command line that
 * is refused.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/Scripts/Data/Content/ContentCopy.h"

namespace {

struct Outcome {
  int exitCode;
  std::string output;
};

// The text goes to the shell unquoted, so a path inside arguments must hold no spaces. Standard
// error is folded into the same pipe, which lets the tests compare everything printed as one
// string.
Outcome RunTown(const std::string& arguments) {
  const std::string command = std::string(TOWN_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, ""};
  std::string output;
  char buffer[4096];
  while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
  // pclose waits for the child and gives its wait status, so it comes after the loop has read to
  // the end of the output. An exit code can be taken from that status only after a normal exit;
  // otherwise the outcome is -1.
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(CheckContent, ShippedContentPasses) {
  const Outcome outcome = RunTown("check-content");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("content OK"), std::string::npos) << outcome.output;
}

TEST(CheckContent, PrintsEveryProblemAndFails) {
  ContentCopy content("cli");
  content.EditRow("levels_police.json", 0, [](ContentCopy::Json& row) { row["RequiredExp"] = -10; });
  content.EditRow("trash_rewards.json", 2, [](ContentCopy::Json& row) { row["RewardCollectType"] = "Gold"; });
  const Outcome outcome = RunTown("check-content " + content.Directory().string());
  EXPECT_EQ(outcome.exitCode, 1);
  // Comparing the whole output pins the order of the problems and the plural in the count, where a
  // search for each message would not.
  EXPECT_EQ(outcome.output,
            "levels_police.json: row 0: RequiredExp must be above 0\n"
            "trash_rewards.json: row 2: unknown RewardCollectType name \"Gold\"\n" +
                content.Directory().string() + ": 2 problems\n");
}

TEST(CheckContent, TheContentOptionNamesTheFolderToo) {
  ContentCopy content("option");
  content.EditRow("trash_rewards.json", 2, [](ContentCopy::Json& row) { row["RewardCollectType"] = "Gold"; });
  const Outcome outcome = RunTown("check-content --content " + content.Directory().string());
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.output, "trash_rewards.json: row 2: unknown RewardCollectType name \"Gold\"\n" +
                                content.Directory().string() + ": 1 problem\n");
  EXPECT_EQ(RunTown("check-content --content").exitCode, 2);
  EXPECT_EQ(RunTown("check-content --content a b").exitCode, 2);
}

// Nesting this deep used to overflow the stack of the check and of the game
// start; under the sanitizers a crash exits 1 too, so the message is what counts.
TEST(CheckContent, ContentNestedDeepIsAProblemForTheCheckAndTheStart) {
  struct Case {
    const char* file;
    std::string text;
  };
  // The brackets balance, so depth is the one thing wrong with the text: 100000 levels against the
  // limit of 64.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::vector<Case> cases = {{"rifles.json", "{\"rawRifleDatas\": [" + deep + "]}"},
                                   {"catalogues/sprites.json", "{\"guns\": " + deep + "}"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ContentCopy content("deep");
    content.Write(c.file, c.text);
    const std::string expected = std::string(c.file) + ": is not JSON: nested deeper than 64 levels\n" +
                                 content.Directory().string() + ": 1 problem\n";
    const Outcome checked = RunTown("check-content " + content.Directory().string());
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_EQ(checked.output, expected);
    // The game start gets the same broken folder and must print exactly what the check printed.
    const Outcome started = RunTown("--headless --fast --seconds 1 --data " + (content.Directory() / "data").string() +
                                    " --content " + content.Directory().string());
    EXPECT_EQ(started.exitCode, 1);
    EXPECT_EQ(started.output, expected);
  }
}

TEST(CheckContent, BadCommandLines) {
  // A missing folder is a well-formed command that fails, hence 1; the two lines below are refused
  // as command lines, hence 2.
  EXPECT_EQ(RunTown("check-content /nowhere/at/all").exitCode, 1);
  EXPECT_EQ(RunTown("check-content a b").exitCode, 2);
  EXPECT_EQ(RunTown("check-content --fast").exitCode, 2);
}

// The runner's own options are untouched by the new command.
TEST(CheckContent, RunnerOptionsStillWork) {
  EXPECT_EQ(RunTown("--help").exitCode, 0);
  EXPECT_EQ(RunTown("--no-such-option").exitCode, 2);
}

}  // namespace
