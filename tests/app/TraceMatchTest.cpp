/*
 * Runs a table of cases through the trace matcher. For each row the words are parsed into a match,
 * the record text is parsed as JSON, and the verdict is compared with the expected one. The first
 * word gives the record's kind and each later word a field=value pair, and the record must agree
 * with them all.
 */
#include <gtest/gtest.h>

#include "app/town/TraceMatch.h"

namespace {

struct MatchCase {
  // Becomes the end of the test's name through the lambda at the bottom, so it has to be unique in
  // the table and use only letters, digits and underscores.
  const char* name;
  std::vector<std::string> words;
  const char* record;
  bool matches;
};

class TraceMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(TraceMatchTest, ComparesValuesAsTheTraceWritesThem) {
  std::string problem;
  const std::optional<TraceMatch> match = TraceMatch::Parse(GetParam().words, problem);
  // A failed parse ends the case here, because the next line dereferences the optional.
  ASSERT_TRUE(match) << problem;
  EXPECT_EQ(match->Matches(nlohmann::ordered_json::parse(GetParam().record)), GetParam().matches);
}

// Numbers compare by value, so 0.50 matches 0.5, but a 1 is not taken for true.
INSTANTIATE_TEST_SUITE_P(
    Values, TraceMatchTest,
    ::testing::Values(
        MatchCase{"KindAlone", {"review"}, R"({"frame":3,"kind":"review"})", true},
        MatchCase{"OtherKind", {"review"}, R"({"kind":"url"})", false},
        MatchCase{"StringExact", {"screen", "name=Shop"}, R"({"kind":"screen","name":"Shop"})", true},
        MatchCase{"StringCaseMatters", {"screen", "name=shop"}, R"({"kind":"screen","name":"Shop"})", false},
        MatchCase{"TrueMatchesTrue", {"screen", "shown=true"}, R"({"kind":"screen","shown":true})", true},
        MatchCase{"TrueIsNotFalse", {"screen", "shown=true"}, R"({"kind":"screen","shown":false})", false},
        MatchCase{"OneIsNotTrue", {"screen", "shown=1"}, R"({"kind":"screen","shown":true})", false},
        MatchCase{"WholeNumber", {"event", "Gold=100"}, R"({"kind":"event","Gold":100})", true},
        MatchCase{"NumberByValue", {"probe", "fill=0.50"}, R"({"kind":"probe","fill":0.5})", true},
        MatchCase{"OtherNumber", {"event", "Gold=101"}, R"({"kind":"event","Gold":100})", false},
        MatchCase{"MissingField", {"event", "Gem=1"}, R"({"kind":"event","Gold":1})", false},
        MatchCase{"EveryFieldMustMatch",
                  {"event", "name=JobEvent", "type=Police"},
                  R"({"kind":"event","name":"JobEvent","type":"Driver"})",
                  false},
        MatchCase{"EmptyValueMatchesEmptyText", {"url", "url="}, R"({"kind":"url","url":""})", true},
        MatchCase{"AListAsWritten", {"probe", "position=[1,2,3]"}, R"({"kind":"probe","position":[1,2,3]})", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
