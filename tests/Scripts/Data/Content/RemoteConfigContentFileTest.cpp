/*
 * Reads the remote config file once as shipped and once for each planted fault, and compares the
 * problems found as text. Each broken case starts from a new ContentCopy, so one fault cannot add
 * to the problems of the next. The expected lists are matched whole and in order, so an extra or
 * moved message fails too.
 */
#include "Scripts/Data/Content/RemoteConfigContentFile.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Scripts/Data/Content/ContentCopy.h"

namespace {

using Json = ContentCopy::Json;
using ZorvGame::RemoteConfig::RemoteConfigData;
using ZorvGame::RemoteConfig::RemoteConfigType;

// Read reports into `problems` through `list`, so the lines are built only after it returns. A
// caller that wants the settings as well passes `read`; null leaves them out.
std::vector<std::string> ProblemsOf(const std::filesystem::path& directory, RemoteConfigData* read = nullptr) {
  std::vector<ContentProblem> problems;
  ProblemList list(problems, RemoteConfigContentFile::kFile);
  RemoteConfigData data = RemoteConfigContentFile::Read(directory, list);
  if (read) *read = data;
  std::vector<std::string> lines;
  for (const auto& problem : problems) lines.push_back(problem.ToString());
  return lines;
}

TEST(RemoteConfigContentFile, TheShippedSettingsAreFetchedAndEachDefaultReads) {
  RemoteConfigData data;
  EXPECT_TRUE(ProblemsOf(ContentCopy::Shipped(), &data).empty());
  EXPECT_TRUE(data.isGetRemoteConfig);
  // Stops the test on an empty list, because the next check indexes element 0.
  ASSERT_FALSE(data.RemoteConfigList.empty());
  EXPECT_EQ(data.RemoteConfigList[0].type, RemoteConfigType::INT);
}

TEST(RemoteConfigContentFile, EveryFaultIsReportedWithWhereItIs) {
  struct BrokenCase {
    const char* name;
    std::function<void(Json&)> edit;
    std::vector<std::string> expected;
  };
  // Indices count from 0. The bad int default ends in the letter O, not a zero. Removing a default
  // gives two messages, one for the missing member and one for the empty value that remains.
  const std::vector<BrokenCase> cases = {
      {"a key named twice",
       [](Json& j) { j["RemoteConfigList"][1]["key"] = j["RemoteConfigList"][0]["key"]; },
       {"remote_config.json: element 1 : Key is already existed"}},
      {"an int default with a letter",
       [](Json& j) { j["RemoteConfigList"][0]["defaultValue"] = "3O"; },
       {"remote_config.json: element 0 : default value IS INVALID"}},
      {"an unknown kind",
       [](Json& j) { j["RemoteConfigList"][2]["type"] = "FLOAT"; },
       {"remote_config.json: RemoteConfigList[2].type \"FLOAT\" is no RemoteConfigType (BOOL, INT, STRING)"}},
      {"no default",
       [](Json& j) { j["RemoteConfigList"][3].erase("defaultValue"); },
       {"remote_config.json: RemoteConfigList[3].defaultValue is missing",
        "remote_config.json: element 3 : name or default value MUST NOT EMPTY"}},
  };
  for (const BrokenCase& broken : cases) {
    SCOPED_TRACE(broken.name);
    // The name can be the same each time because the previous copy is deleted at the end of its
    // turn of the loop.
    ContentCopy content("remote-config");
    content.Edit(RemoteConfigContentFile::kFile, broken.edit);
    EXPECT_EQ(ProblemsOf(content.Directory()), broken.expected);
  }
}

}  // namespace
