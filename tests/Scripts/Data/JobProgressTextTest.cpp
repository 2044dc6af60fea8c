/*
 * Checks how job levels and experience are stored as JSON text and read back. Tables are turned
 * into readable lines before they are compared, and the log is captured so that each repair or
 * loss must also be reported. Unreadable text gives an empty table and a warning, a bad pair is
 * dropped with an error, and a number out of range is pulled into range with a warning.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Scripts/Data/JobProgressText.h"
#include "engine/json/Json.h"
#include "engine/log/LogCapture.h"

namespace {

using engine::LogLevel;
using Table = std::map<JobType, JobProgressData>;

// What the profile holds after a first start: every job at level 1 with no experience.
Table FreshTable() {
  Table table;
  // Walks the enum's own entries, so the table holds each job listed there.
  for (const auto& entry : EnumTraits<JobType>::Entries()) table[entry.value] = JobProgressData(1, 0);
  return table;
}

// Gives one line per job in key order, such as "Driver 3 40" for level 3 and experience 40, so a
// mismatch prints legibly.
std::vector<std::string> Describe(const Table& table) {
  std::vector<std::string> lines;
  for (const auto& [job, progress] : table) {
    lines.push_back(EnumName(job) + " " + std::to_string(progress.Level) + " " + std::to_string(progress.Experience));
  }
  return lines;
}

// Nested(2) gives "[[]]"; a large depth tests the parser's nesting limit.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JobProgressText, FreshProfileText) {
  // Compares the stored text literally: jobs are numbers in one array, and their progress sits at
  // the same index in the other.
  EXPECT_EQ(JobProgressText::Write(JobProgressText::Table(FreshTable())),
            "{\"keys\":[0,1,2,3,4,5],\"values\":[{\"Level\":1,\"Experience\":0},{\"Level\":1,\"Experience\":0},"
            "{\"Level\":1,\"Experience\":0},{\"Level\":1,\"Experience\":0},{\"Level\":1,\"Experience\":0},"
            "{\"Level\":1,\"Experience\":0}]}");
}

TEST(JobProgressText, RoundTrip) {
  Table table = FreshTable();
  table[JobType::Driver] = JobProgressData(7, 345);
  table[JobType::Dancer] = JobProgressData(20, 0);
  EXPECT_EQ(Describe(JobProgressText::Read(JobProgressText::Write(JobProgressText::Table(table)))), Describe(table));
}

TEST(JobProgressText, Readings) {
  struct Case {
    std::string name;
    std::string text;
    std::vector<std::string> expected;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
  };
  const std::string unreadable = "Stored job progress is unreadable; every job starts at level 1";
  // Numbers are fitted in two steps: a level of 99999999999 first becomes 2147483647, the figure
  // in the warning, and then 20, the highest level. Experience below 0 becomes 0, and a fraction
  // is cut, so 7.9 reads as 7. Among the bad pairs, 9 is no job, "x" is no number and the third
  // value lacks its experience, while the fourth pair survives. A key without a value at its index
  // is skipped silently.
  const std::vector<Case> cases = {
      {"default", "{}", {}, {}, {}},
      {"well-formed",
       R"({"keys":[2,1],"values":[{"Level":3,"Experience":40},{"Level":1,"Experience":5}]})",
       {"Police 1 5", "Driver 3 40"},
       {},
       {}},
      {"empty", "", {}, {unreadable}, {}},
      {"malformed", "level=3", {}, {unreadable}, {}},
      {"wrong shape", R"({"keys":1,"values":[]})", {}, {unreadable}, {}},
      {"truncated", R"({"keys":[0,1],"values":[{"Level":3)", {}, {unreadable}, {}},
      {"fewer values than keys", R"({"keys":[1,2],"values":[{"Level":2,"Experience":0}]})", {"Police 2 0"}, {}, {}},
      {"later duplicate wins",
       R"({"keys":[1,1],"values":[{"Level":2,"Experience":0},{"Level":4,"Experience":9}]})",
       {"Police 4 9"},
       {},
       {}},
      {"bad pairs dropped, others kept",
       R"({"keys":[9,"x",3,4],"values":[{"Level":2,"Experience":0},{"Level":2,"Experience":0},{"Level":2},{"Level":5,"Experience":1}]})",
       {"Dancer 5 1"},
       {},
       {R"(Job progress pair 0 dropped: 9 -> {"Level":2,"Experience":0})",
        R"(Job progress pair 1 dropped: "x" -> {"Level":2,"Experience":0})",
        R"(Job progress pair 2 dropped: 3 -> {"Level":2})"}},
      {"overflowing values",
       R"({"keys":[1,2],"values":[{"Level":99,"Experience":-5},{"Level":99999999999,"Experience":99999999999}]})",
       {"Police 20 0", "Driver 20 2147483647"},
       {"Job progress of Police: level 99, experience -5 read as level 20, experience 0",
        "Job progress of Driver: level 2147483647, experience 2147483647 read as level 20, experience 2147483647"},
       {}},
      {"numbers past every range",
       R"({"keys":[1,2,3,4],"values":[{"Level":18446744073709551615,"Experience":18446744073709551615},)"
       R"({"Level":-99999999999,"Experience":-1e300},{"Level":1e300,"Experience":7.9},{"Level":4.0,"Experience":2}]})",
       {"Police 20 2147483647", "Driver 1 0", "Cashier 20 7", "Dancer 4 2"},
       {"Job progress of Police: level 2147483647, experience 2147483647 read as level 20, experience 2147483647",
        "Job progress of Driver: level -2147483648, experience -2147483648 read as level 1, experience 0",
        "Job progress of Cashier: level 2147483647, experience 7 read as level 20, experience 7"},
       {}},
      {"nested past the limit", R"({"keys":[1],"values":[)" + Nested(100000) + "]}", {}, {unreadable}, {}},
      {"a long value is cut in its error line",
       R"({"keys":[1],"values":[")" + std::string(200, 'x') + R"("]})",
       {},
       {},
       {"Job progress pair 0 dropped: 1 -> \"" + std::string(engine::Json::kExcerptLength, 'x') + "\"..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so that it holds only the lines of that reading.
    engine::LogCapture log;
    EXPECT_EQ(Describe(JobProgressText::Read(c.text)), c.expected);
    // Whole lists are compared, so an unexpected extra line fails as surely as a missing one.
    EXPECT_EQ(log.Texts(LogLevel::Warning), c.warnings);
    EXPECT_EQ(log.Texts(LogLevel::Error), c.errors);
  }
}

}  // namespace
