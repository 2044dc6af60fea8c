/*
 * Writes records to JSON text, reads them back and checks the exact text, values and error
 * messages. A record lists its fields as pairs of key and member pointer, and that one list drives
 * both writing and reading. Reading returns a result that holds either a value or an error naming
 * the path of the bad field, so bad input shows up as data. The remaining tests cover the helpers
 * that work on raw text or values: the nesting limit, the search for repeated keys and the short
 * excerpts.
 */
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace {

using engine::Json;
using engine::JsonField;

// Written as its number. The one-byte underlying type sets the range accepted on reading, which is
// why 256 and -1 are refused below.
enum class Kind : std::uint8_t { None = 0, Dancer = 2 };

struct Progress {
  int Level = 1;
  int Experience = 0;
  // The order of this tuple is the order of keys in the written text, so swapping entries changes
  // the output.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField("Level", &Progress::Level), JsonField("Experience", &Progress::Experience)};
  }
};

// Lists of enums and of records make the error paths carry both an index and a field name, such as
// values[1].Level.
struct Table {
  std::vector<Kind> keys;
  std::vector<Progress> values;
  static constexpr auto JsonFields() { return std::tuple{JsonField("keys", &Table::keys), JsonField("values", &Table::values)}; }
};

// The defaults of name, speed and small differ from zero or empty, so a kept default can be told
// from a cleared field.
struct Mixed {
  std::string name = "default";
  float speed = 1.5f;
  bool on = false;
  std::uint8_t small = 7;
  std::vector<std::string> tags;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField("name", &Mixed::name), JsonField("speed", &Mixed::speed), JsonField("on", &Mixed::on),
                      JsonField("small", &Mixed::small), JsonField("tags", &Mixed::tags)};
  }
};

TEST(JsonTest, RecordsAreWrittenCompactInFieldOrder) {
  const Table table{{Kind::Dancer, Kind::None}, {{3, 40}, {1, 0}}};
  EXPECT_EQ(Json::ToJson(table), R"({"keys":[2,0],"values":[{"Level":3,"Experience":40},{"Level":1,"Experience":0}]})");
  EXPECT_EQ(Json::ToJson(Mixed{}), R"({"name":"default","speed":1.5,"on":false,"small":7,"tags":[]})");
}

TEST(JsonTest, RecordsReadBackWhatWasWritten) {
  // Covers multi-byte characters, characters that need escaping, a float with no exact binary
  // form, the top of the one-byte range and an empty string in a list.
  const Mixed mixed{"Tiếng Việt 🎉 \"quoted\"\n", 0.1f, true, 255, {"a", "", "日本"}};
  const auto back = Json::FromJson<Mixed>(Json::ToJson(mixed));
  // The value may be read only on success, so the test must stop here if parsing failed.
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(back.value->name, mixed.name);
  EXPECT_EQ(back.value->speed, mixed.speed);
  EXPECT_TRUE(back.value->on);
  EXPECT_EQ(back.value->small, 255);
  EXPECT_EQ(back.value->tags, mixed.tags);
  const auto table = Json::FromJson<Table>(R"({"keys":[2],"values":[{"Level":20,"Experience":-1}]})");
  ASSERT_TRUE(table) << table.error;
  EXPECT_EQ(table.value->keys, std::vector<Kind>{Kind::Dancer});
  EXPECT_EQ(table.value->values[0].Level, 20);
  EXPECT_EQ(table.value->values[0].Experience, -1);
}

TEST(JsonTest, MissingFieldsKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  const auto empty = Json::FromJson<Table>("{}");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty.value->keys.empty());
  // Only one known field is present; the unknown one is skipped together with everything nested in
  // it.
  const auto partial = Json::FromJson<Mixed>(R"({"on":true,"extra":{"deep":[1,2]}})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial.value->name, "default");
  EXPECT_TRUE(partial.value->on);
}

struct BadText {
  const char* text;
  const char* error;  // a piece of the message; empty: any parse error
};

TEST(JsonTest, BadTextIsAnErrorValue) {
  // Indexes in the paths count from zero. 4294967296 is 2^32, too large for an int, and is
  // reported as out of range, whereas 1.5 and 1e20 are refused as not whole, since both are
  // written in floating-point form.
  const BadText cases[] = {
      {"", ""},
      {"{", ""},
      {R"({"keys":[1,)", ""},
      {"nul", ""},
      {"{\"keys\":[1]} trailing", ""},
      {"\xff\xfe{}", ""},
      {"[1,2]", "JSON field '(top)' is not an object"},
      {R"({"keys":{}})", "JSON field 'keys' is not an array"},
      {R"({"values":[{"Level":"3"}]})", "JSON field 'values[0].Level' is not a whole number"},
      {R"({"values":[{"Level":1},{"Level":1.5}]})", "JSON field 'values[1].Level' is not a whole number"},
      {R"({"values":[{"Level":1e20}]})", "JSON field 'values[0].Level' is not a whole number"},
      {R"({"values":[{"Experience":4294967296}]})", "JSON field 'values[0].Experience' is not a whole number in range"},
      {R"({"keys":[256]})", "JSON field 'keys[0]' is not a whole number in range"},
      {R"({"keys":[-1]})", "JSON field 'keys[0]' is not a whole number in range"},
      {R"({"values":[null]})", "JSON field 'values[0]' is not an object"},
  };
  for (const BadText& bad : cases) {
    const auto result = Json::FromJson<Table>(bad.text);
    EXPECT_FALSE(result) << bad.text;
    EXPECT_FALSE(result.error.empty()) << bad.text;
    if (*bad.error) {
      EXPECT_EQ(result.error, bad.error) << bad.text;
    }
  }
  EXPECT_EQ(Json::FromJson<Mixed>(R"({"on":1})").error, "JSON field 'on' is not true or false");
  EXPECT_EQ(Json::FromJson<Mixed>(R"({"name":5})").error, "JSON field 'name' is not a string");
}

// Wraps the inner text in depth pairs of brackets: Nested(2, "5") gives [[5]].
std::string Nested(int depth, const std::string& inside = "") {
  return std::string(static_cast<std::size_t>(depth), '[') + inside + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonTest, TextNestedPastTheLimitIsRefusedBeforeParsing) {
  EXPECT_TRUE(Json::Parse(Nested(Json::kMaxDepth)));
  // The expected message spells out 64, so it has to change together with kMaxDepth.
  EXPECT_EQ(Json::Parse(Nested(Json::kMaxDepth + 1)).error, "nested deeper than 64 levels");
  // The object counts as a level too, so 1 + kMaxDepth is one too many.
  EXPECT_EQ(Json::Parse("{\"a\":" + Nested(Json::kMaxDepth) + "}").error, "nested deeper than 64 levels");
  // Brackets inside strings, escaped quotes included, are text, not nesting.
  EXPECT_TRUE(Json::Parse("[\"" + std::string(200, '[') + "\\\"{{\"]"));
}

TEST(JsonTest, DeepNestingAndBadUtf8NeverCrash) {
  // A parser that recursed this deep could exhaust the stack, so the limit has to refuse the text
  // first.
  const std::string deep = Nested(100000);
  EXPECT_FALSE(Json::FromJson<Table>(deep));
  EXPECT_FALSE(Json::Parse(Nested(100000, "\"x\"")));
  // The byte c3 opens a two-byte character, but a space follows. Writing replaces the broken byte
  // with U+FFFD, whose UTF-8 form is ef bf bd, and keeps the rest.
  const Mixed broken{std::string("bad \xc3 utf8"), 0, false, 0, {}};
  EXPECT_EQ(Json::ToJson(broken), "{\"name\":\"bad \xef\xbf\xbd utf8\",\"speed\":0.0,\"on\":false,\"small\":0,\"tags\":[]}");
}

struct RepeatedCase {
  const char* name;
  std::string text;
  std::vector<std::pair<std::vector<std::string>, std::string>> expected;  // path to the object, then the key
};

TEST(JsonTest, RepeatedKeysAreFoundWithThePathToTheirObject) {
  // List indexes appear in the path as text, and a nested list counts as one element, so the third
  // row is "2". Three equal keys give two repeats, as the first is not one. Text that is broken or
  // nested too deeply yields none, even where a key does repeat.
  const std::vector<RepeatedCase> cases = {
      {"NoneInDistinctKeys", R"({"a":1,"b":{"a":2},"c":[{"a":3},{"a":4}]})", {}},
      {"AtTheTop", R"({"a":1,"b":2,"a":1})", {{{}, "a"}}},
      {"InARowOfAList", R"({"rows":[{"x":1},[5,{"y":0}],{"x":1,"x":2}]})", {{{"rows", "2"}, "x"}}},
      {"AfterNestedValuesInTheList", R"({"rows":[[1,[2]],{"k":{}},{"q":[],"q":{}}]})", {{{"rows", "2"}, "q"}}},
      {"EachRepeatOnce", R"({"o":{"k":1,"k":2,"k":3}})", {{{"o"}, "k"}, {{"o"}, "k"}}},
      {"NotJson", R"({"a":1,"a")", {}},
      {"PastTheDepthLimit", "{\"a\":1,\"a\":" + Nested(Json::kMaxDepth) + "}", {}},
  };
  for (const RepeatedCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::vector<std::string>, std::string>> found;
    for (const engine::JsonRepeatedKey& repeat : Json::RepeatedKeys(c.text))
      found.emplace_back(repeat.path, repeat.key);
    EXPECT_EQ(found, c.expected);
  }
}

TEST(JsonTest, AnExcerptNeverShowsMoreThanAShortPrefix) {
  EXPECT_EQ(Json::Excerpt(Json::Value(12)), "12");
  EXPECT_EQ(Json::Excerpt(Json::Value("Gold")), "\"Gold\"");
  // The closing quote comes before the dots, which shows that the dots are not part of the string.
  EXPECT_EQ(Json::Excerpt(Json::Value(std::string(1000, 'x'))),
            "\"" + std::string(Json::kExcerptLength, 'x') + "\"...");
  // An array or object that is too long shrinks to its brackets around dots, while a string keeps
  // its beginning.
  EXPECT_EQ(Json::Excerpt(*Json::Parse(Nested(Json::kMaxDepth)).value), "[...]");
  EXPECT_EQ(Json::Excerpt(*Json::Parse(R"({"a":[1,2]})").value), R"({"a":[1,2]})");
  EXPECT_EQ(Json::Excerpt(Json::Value{{"a", std::string(100, 'x')}}), "{...}");
  // Exactly at the limit nothing is cut, so no dots are added.
  EXPECT_EQ(Json::Prefix(std::string(Json::kExcerptLength, 'k')), std::string(Json::kExcerptLength, 'k'));
  EXPECT_EQ(Json::Prefix(std::string(1000, 'k')), std::string(Json::kExcerptLength, 'k') + "...");
}

TEST(JsonTest, AnExcerptIsCutToItsLengthOnACharacterBoundary) {
  struct Case {
    const char* name;
    Json::Value value;
    std::string expected;
  };
  // The quotes do not count towards the length: a string of kExcerptLength letters is still shown
  // whole.
  const std::string full(Json::kExcerptLength, 'a');
  const std::string oneShort(Json::kExcerptLength - 1, 'a');
  // In the last case the limit falls between the two bytes of one character. The whole character
  // is dropped, so the excerpt is one byte shorter than the limit allows and stays valid UTF-8.
  const std::vector<Case> cases = {
      {"ShortIsWhole", Json::Value::parse(R"({"Level":2})"), R"({"Level":2})"},
      {"AtTheLengthIsWhole", Json::Value(full), "\"" + full + "\""},
      {"OnePastIsCut", Json::Value(full + "b"), "\"" + full + "\"..."},
      {"NoHalfCharacter", Json::Value(oneShort + "\xc3\xa9"), "\"" + oneShort + "\"..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Json::Excerpt(c.value), c.expected);
  }
}

}  // namespace
