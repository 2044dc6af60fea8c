#include <gtest/gtest.h>

#include <sstream>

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

INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptTest,
    ::testing::Values(
        BadLine{"0 key down a\nsoon key up a\n", "script line 2: the time must be seconds of zero or more: soon key up a"},
        BadLine{"-1 quit\n", "script line 1: the time must be seconds of zero or more: -1 quit"},
        BadLine{"2 quit\n1 pause\n", "script line 2: lines must be in time order: 1 pause"},
        BadLine{"1\n", "script line 1: a command must follow the time: 1"},
        BadLine{"1 jump\n", "script line 1: unknown command 'jump': 1 jump"},
        BadLine{"1 key sideways a\n", "script line 1: expected 'key down NAME' or 'key up NAME': 1 key sideways a"},
        BadLine{"1 touch down x 1 2\n", "script line 1: the touch id must be a whole number: 1 touch down x 1 2"},
        BadLine{"1 touch move 0 1\n",
                "script line 1: expected 'touch down ID X Y', 'touch move ID X Y' or 'touch up ID': 1 touch move 0 1"},
        BadLine{"1 touch down 0 a b\n", "script line 1: the touch position must be two numbers: 1 touch down 0 a b"},
        BadLine{"1 focus maybe\n", "script line 1: expected 'focus lost' or 'focus regained': 1 focus maybe"},
        BadLine{"1 quit now\n", "script line 1: 'quit' takes no arguments: 1 quit now"}),
    [](const auto& info) { return "line" + std::to_string(info.index); });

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
  ASSERT_EQ(script->Lines().size(), 5u);

  engine::ManualClock clock;
  engine::Engine engine(clock);
  ScriptContext context{engine, {}, 0.0};
  ASSERT_TRUE(script->RunDue(0.4, context, error));
  engine.Step();
  EXPECT_FALSE(engine::Input::GetKey("space"));
  ASSERT_TRUE(script->RunDue(1.0, context, error));
  engine.Step();
  EXPECT_TRUE(engine::Input::GetKey("space"));
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).position, (engine::Vector2{110, 190}));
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

INSTANTIATE_TEST_SUITE_P(
    Options, BadOptionTest,
    ::testing::Values(OptionCase{{"--seconds"}, "option --seconds needs a value"},
                      OptionCase{{"--seconds", "-3"}, "--seconds needs a number of seconds of zero or more, not '-3'"},
                      OptionCase{{"--seed", "1.5"}, "--seed needs a whole number of zero or more, not '1.5'"},
                      OptionCase{{"--fly"}, "unknown option '--fly'"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(RunOptionsTest, ReadsEveryOption) {
  std::string error;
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
