/*
 * Checks how a timed script is parsed and run, and how the command-line options are read. Parsing
 * comes first and refuses a bad script with a message that names the line; a parsed script is then
 * driven by calls to RunDue with rising times, and the tests read the effects from the engine's
 * state and input. The engine's clock is not moved here, so script times come only from the values
 * passed to RunDue. Waits are fed by hand, by offering trace records to the context between those
 * calls.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "app/town/RunOptions.h"
#include "app/town/Script.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"

namespace {

std::optional<Script> ParseText(const std::string& text, std::string& error) {
  std::istringstream in(text);
  return Script::Parse(in, ScriptCommands::Defaults(), error);
}

// A script that must be refused, and the whole message expected, compared to the letter.
struct BadLine {
  const char* text;
  const char* error;
};

class BadScriptTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScriptTest, NamesTheLineAndItsProblem) {
  std::string error;
  EXPECT_FALSE(ParseText(GetParam().text, error));
  EXPECT_EQ(error, GetParam().error);
}

// The messages count lines from 1 and end with the offending line as written. A '+' time has its
// own message, and a line may not be earlier than the one before it. In '1 walk-to within 5' the
// word 'within' is taken as the start of the limit, so the name is missing. Tests are named by
// position, so a case inserted in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptTest,
    ::testing::Values(BadLine{"0 key down a\nsoon key up a\n",
                              "script line 2: the time must be seconds of zero or more: soon "
                              "key up a"},
                      BadLine{"-1 quit\n", "script line 1: the time must be seconds of zero or more: -1 quit"},
                      BadLine{"2 quit\n1 pause\n", "script line 2: lines must be in time order: 1 pause"},
                      BadLine{"1\n", "script line 1: a command must follow the time: 1"},
                      BadLine{"1 jump\n", "script line 1: unknown command 'jump': 1 jump"},
                      BadLine{"1 key sideways a\n",
                              "script line 1: expected 'key down NAME' "
                              "or 'key up NAME': 1 key sideways a"},
                      BadLine{"1 touch down x 1 2\n",
                              "script line 1: the touch id must be a "
                              "whole number: 1 touch down x 1 2"},
                      BadLine{"1 touch move 0 1\n",
                              "script line 1: expected 'touch down ID X Y', 'touch move ID X "
                              "Y' or 'touch up ID': 1 touch move 0 1"},
                      BadLine{"1 touch down 0 a b\n",
                              "script line 1: the touch position must be two numbers: 1 "
                              "touch down 0 a b"},
                      BadLine{"1 focus maybe\n",
                              "script line 1: expected 'focus lost' or "
                              "'focus regained': 1 focus maybe"},
                      BadLine{"1 quit now\n", "script line 1: 'quit' takes no arguments: 1 quit now"},
                      BadLine{"0 pause\n+x quit\n",
                              "script line 2: '+' must be followed by "
                              "seconds of zero or more: +x quit"},
                      BadLine{"+-1 quit\n",
                              "script line 1: '+' must be followed by seconds "
                              "of zero or more: +-1 quit"},
                      BadLine{"+ quit\n",
                              "script line 1: '+' must be followed by seconds of "
                              "zero or more: + quit"},
                      BadLine{"1 wait\n", "script line 1: a trace kind must follow 'wait': 1 wait"},
                      BadLine{"1 wait event GoldEvent\n",
                              "script line 1: 'GoldEvent' is not FIELD=VALUE: 1 wait event "
                              "GoldEvent"},
                      BadLine{"1 wait event =1\n", "script line 1: '=1' is not FIELD=VALUE: 1 wait event =1"},
                      BadLine{"1 wait event within 0\n",
                              "script line 1: 'within' needs seconds above zero: 1 wait "
                              "event within 0"},
                      BadLine{"1 wait event within soon\n",
                              "script line 1: 'within' needs seconds above zero: 1 wait "
                              "event within soon"},
                      BadLine{"1 type NameField\n", "script line 1: expected 'type NAME TEXT': 1 type NameField"},
                      BadLine{"1 device network\n",
                              "script line 1: device setting 'network' "
                              "is not NAME=VALUE: 1 device network"},
                      BadLine{"1 device network=fast\n",
                              "script line 1: network is none, carrier or wifi, not 'fast': "
                              "1 device network=fast"},
                      BadLine{"1 device density=0\n",
                              "script line 1: density is a number "
                              "above 0, not '0': 1 device density=0"},
                      BadLine{"1 device colour=red\n",
                              "script line 1: unknown device setting 'colour' (network, "
                              "region, platform, package, density, remote-config, "
                              "remote-config-delay, store-review): 1 device "
                              "colour=red"},
                      BadLine{"1 device a=b c=d\n", "script line 1: expected 'device NAME=VALUE': 1 device a=b c=d"},
                      BadLine{"1 probe\n", "script line 1: expected 'probe NAME': 1 probe"},
                      BadLine{"1 probe a b\n", "script line 1: expected 'probe NAME': 1 probe a b"},
                      BadLine{"1 tap-object\n", "script line 1: expected 'tap-object NAME': 1 tap-object"},
                      BadLine{"1 walk-to\n", "script line 1: expected 'walk-to NAME [within S]': 1 walk-to"},
                      BadLine{"1 walk-to Bench Shop\n",
                              "script line 1: expected 'walk-to NAME "
                              "[within S]': 1 walk-to Bench Shop"},
                      BadLine{"1 walk-to within 5\n",
                              "script line 1: expected 'walk-to NAME "
                              "[within S]': 1 walk-to within 5"},
                      BadLine{"1 walk-to Bench within 0\n",
                              "script line 1: 'within' needs seconds above zero: 1 walk-to "
                              "Bench within 0"},
                      BadLine{"1 walk-to Bench within -2\n",
                              "script line 1: 'within' needs seconds above zero: 1 walk-to "
                              "Bench within -2"}),
    [](const auto& info) { return "line" + std::to_string(info.index); });

TEST(ScriptTest, AnOverLongLineIsNamedAsSuch) {
  std::string error;
  // '1 key down ' is 11 bytes, so this line has 4107 and is refused; the message leaves out the
  // line's text. The next script's line has 11 + 4085 = 4096 bytes and passes, so the limit itself
  // is allowed and the line end is not counted.
  EXPECT_FALSE(ParseText("0 pause\n1 key down " + std::string(Script::kMaxLineBytes, 'a') + "\n", error));
  EXPECT_EQ(error, "script line 2 is longer than 4096 bytes");
  EXPECT_TRUE(ParseText("0 key down " + std::string(Script::kMaxLineBytes - 11, 'a') + "\n", error)) << error;
}

TEST(ScriptTest, AByteOrderMarkIsSkippedAndAnyLineEndIsAccepted) {
  std::string error;
  // The mark stands in a literal of its own because a hex escape takes in every hex digit after
  // it: joined up, the '0' of the first line would become part of \xBF. The text uses a lone CR, a
  // CRLF, an LF and no line end at all; the CRLF must count once, or the later line numbers would
  // be off.
  const std::optional<Script> script = ParseText(
      "\xEF\xBB\xBF"
      "0 key down a\r1 key up a\r\n2 pause\n3 quit",
      error);
  ASSERT_TRUE(script) << error;
  std::vector<std::pair<int, std::string>> lines;
  for (const Script::Line& line : script->Lines()) lines.emplace_back(line.number, line.text);
  EXPECT_EQ(lines, (std::vector<std::pair<int, std::string>>{
                       {1, "0 key down a"}, {2, "1 key up a"}, {3, "2 pause"}, {4, "3 quit"}}));
}

// Runs a script against a bare engine, frame by frame at the given run times.
class ScriptRun : public ::testing::Test {
 protected:
  // ASSERT_TRUE needs a function that returns void, and on failure it leaves only Load, not the
  // test that called it.
  void Load(const std::string& text) {
    std::string error;
    script = ParseText(text, error);
    ASSERT_TRUE(script) << error;
  }
  // The error of the first failing call, or "".
  std::string RunAt(double runTime) {
    std::string error;
    // The context and RunDue must be given the same time. The engine is not stepped, so these
    // tests can look only at state that a command changes at once, such as paused or
    // quitRequested.
    context.now = runTime;
    script->RunDue(runTime, context, error);
    return error;
  }
  // Builds a trace record; fields is a copy, so adding the kind leaves the caller's value alone.
  static nlohmann::ordered_json Record(const std::string& kind, nlohmann::ordered_json fields) {
    fields["kind"] = kind;
    return fields;
  }

  engine::ManualClock clock;
  engine::Engine engine{clock};
  ScriptContext context{engine, {}, 0.0};
  std::optional<Script> script;
};

TEST_F(ScriptRun, PlusSecondsCountFromWhenThePreviousLineRan) {
  // The first line is due at 0.5 but runs at 0.75, so the pause is due at 0.75 + 0.5 = 1.25, not
  // at 1.0, and the resume at 1.25 + 0.25 = 1.5. The calls at 1.0 and 1.4 fall just short of each.
  Load("0.5 key down a\n+0.5 pause\n+0.25 resume\n");
  EXPECT_EQ(RunAt(0.75), "");  // the first line runs late
  EXPECT_EQ(RunAt(1.0), "");
  EXPECT_FALSE(engine.paused());
  EXPECT_EQ(RunAt(1.25), "");
  EXPECT_TRUE(engine.paused());
  EXPECT_EQ(RunAt(1.4), "");
  EXPECT_TRUE(engine.paused());
  EXPECT_EQ(RunAt(1.5), "");
  EXPECT_FALSE(engine.paused());
  EXPECT_TRUE(script->Finished());
}

TEST_F(ScriptRun, AWaitHoldsLaterLinesUntilItsTraceLineAppears) {
  Load("0 wait event name=GoldEvent Gold=100 within 5\n1 quit\n+0.5 pause\n");
  EXPECT_EQ(RunAt(0.0), "");
  // Neither record may end the wait: this one has the right kind but the wrong Gold, the next the
  // right fields but the wrong kind.
  context.Offer(Record("event", {{"name", "GoldEvent"}, {"Gold", 50}}));
  context.Offer(Record("store", {{"name", "GoldEvent"}, {"Gold", 100}}));
  EXPECT_EQ(RunAt(2.0), "");
  EXPECT_FALSE(engine.quitRequested());  // due at 1, held back by the wait
  context.Offer(Record("event", {{"name", "GoldEvent"}, {"Gold", 100}}));
  // The match frees the quit, overdue since 1, in this same call. The pause counts from that run,
  // so it is due at 3 + 0.5 = 3.5.
  EXPECT_EQ(RunAt(3.0), "");
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_FALSE(engine.paused());  // due 0.5 s after the quit ran at 3
  EXPECT_EQ(RunAt(3.5), "");
  EXPECT_TRUE(engine.paused());
}

TEST_F(ScriptRun, AWaitPastItsLimitFailsNamingTheLineAndWhatItWaitedFor) {
  struct Case {
    const char* line;
    double lastHeld;
    const char* error;
  };
  // lastHeld is the last moment the wait may still hold without failing: its start plus its limit,
  // here 1 + 2.5 = 3.5. Without 'within' the limit is 60 s. The limit itself still passes; 0.01 s
  // later fails.
  const Case cases[] = {
      {"1 wait screen name=Shop shown=true within 2.5", 3.5,
       "script line 1: waited 2.5 s for a trace line 'screen name=Shop "
       "shown=true': 1 wait screen name=Shop shown=true "
       "within 2.5"},
      {"0 wait review", 60.0, "script line 1: waited 60 s for a trace line 'review': 0 wait review"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    script.reset();
    Load(c.line);
    EXPECT_EQ(RunAt(script->Lines()[0].time), "");
    EXPECT_EQ(RunAt(c.lastHeld), "");
    EXPECT_EQ(RunAt(c.lastHeld + 0.01), c.error);
  }
}

TEST(ScriptTest, CommentsAndBlankLinesAreSkippedAndLinesRunWhenDue) {
  std::string error;
  std::optional<Script> script = ParseText(
      "# a comment\n"
      "\n"
      "0.5 key down space   # trailing comment\n"
      "1.0 touch down 3 100 200\n"
      "1.0 touch move 3 110 190\n"
      "2 focus lost\n"
      "2.5 quit\n",
      error);
  ASSERT_TRUE(script) << error;
  // Seven lines of text, less the comment line and the blank one.
  ASSERT_EQ(script->Lines().size(), 5u);

  engine::ManualClock clock;
  engine::Engine engine(clock);
  ScriptContext context{engine, {}, 0.0};
  ASSERT_TRUE(script->RunDue(0.4, context, error));
  engine.Step();
  EXPECT_FALSE(engine::Input::GetKey("space"));
  // One call runs all that is due, the key from 0.5 and both touch lines at exactly 1.0, in the
  // order written. The step after it brings them into Input. Both touch lines use id 3, so there
  // is one touch, at the moved position; GetTouch takes an index, not that id.
  ASSERT_TRUE(script->RunDue(1.0, context, error));
  engine.Step();
  EXPECT_TRUE(engine::Input::GetKey("space"));
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).position, (engine::Vector2{110, 190}));
  // Focus and quit show on the engine at once, so no step is needed before checking them.
  ASSERT_TRUE(script->RunDue(3.0, context, error));
  EXPECT_FALSE(engine.focused());
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_TRUE(script->Finished());
}

struct OptionCase {
  std::vector<std::string> args;
  const char* error;
};

class BadOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(BadOptionTest, IsRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(RunOptions::Parse(GetParam().args, error));
  EXPECT_EQ(error, GetParam().error);
}

// Covers a value left out, a value out of range, a fraction where a whole number is needed, and an
// unknown name.
INSTANTIATE_TEST_SUITE_P(
    Options, BadOptionTest,
    ::testing::Values(OptionCase{{"--seconds"}, "option --seconds needs a value"},
                      OptionCase{{"--seconds", "-3"}, "--seconds needs a number of seconds of zero or more, not '-3'"},
                      OptionCase{{"--seed", "1.5"}, "--seed needs a whole number of zero or more, not '1.5'"},
                      OptionCase{{"--fly"}, "unknown option '--fly'"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(RunOptionsTest, ReadsEveryOption) {
  std::string error;
  // --headless and --fast stand alone; each of the others takes the argument after it. --screen is
  // tested with the pointer scripts.
  const auto options = RunOptions::Parse({"--headless", "--fast", "--seconds", "2.5", "--seed", "9", "--data", "d",
                                          "--script", "s.txt", "--trace", "t.jsonl"},
                                         error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->headless);
  EXPECT_TRUE(options->fast);
  EXPECT_DOUBLE_EQ(*options->seconds, 2.5);
  EXPECT_EQ(*options->seed, 9u);
  EXPECT_EQ(options->dataDir, "d");
  EXPECT_EQ(options->scriptFile, "s.txt");
  EXPECT_EQ(options->traceFile, "t.jsonl");
}

}  // namespace
