/*
 * Pins down list shuffling, range mapping, suffix trimming and the JSON form of lists. Shuffles
 * take their numbers from a scripted random source, so both the resulting order and the exact
 * count of draws can be checked. The JSON tests also read the fixture's log, because bad text is
 * reported there and not thrown.
 */
#include "core/Runtime/Utils/GameHelper.h"

#include <gmock/gmock.h>

#include "core/EngineFixture.h"
#include "engine/random/ScriptedRandom.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ZorvGame::Core::Runtime::Utils::GameHelper;

class GameHelperTest : public EngineFixture {
 protected:
  std::shared_ptr<engine::ScriptedRandom> random = std::make_shared<engine::ScriptedRandom>();

  void SetUp() override { engine::Random::SetSource(random); }
  // The source is set through a static call and would outlast this test if it were not taken back
  // here.
  void TearDown() override { engine::Random::SetSource(nullptr); }
};

TEST_F(GameHelperTest, AShuffleSwapsEachIndexWithADrawnOneAndDrawsOnceMore) {
  std::vector<std::string> names{"a", "b", "c"};
  // Index 0 swaps with 2 (c b a), 1 with 2 (c a b), 2 with 0 (b a c). The last draw, 1, moves
  // nothing but must still be taken.
  random->QueueInts({2, 2, 0, 1});
  EXPECT_THAT(GameHelper::MixStringList(names), ElementsAre("b", "a", "c"));
  EXPECT_TRUE(random->Drained());
  std::vector<int> numbers{1, 2};
  random->QueueInts({1, 1, 0});
  EXPECT_THAT(GameHelper::MixElementList(numbers), ElementsAre(2, 1));
  EXPECT_TRUE(random->Drained());
}

TEST_F(GameHelperTest, ShufflingAnEmptyListDrawsNothing) {
  std::vector<std::string> none;
  random->QueueInts({7});
  GameHelper::MixStringList(none);
  EXPECT_FALSE(random->Drained());
}

// Taken literally, a shorter suffix list is read past its end.
TEST_F(GameHelperTest, TwoListsArePairedUpAsFarAsTheShorterGoes) {
  std::vector<std::string> first{"Big", "Tiny", "Old"};
  std::vector<std::string> last{"Bob", "Ann"};
  // Three names take four draws and two take three. Each index draws itself, so both lists keep
  // their order and "Old" is left without a partner.
  random->QueueInts({0, 1, 2, 0, 0, 1, 0});
  EXPECT_THAT(GameHelper::MixTwoListString(first, last), ElementsAre("Big Bob", "Tiny Ann"));
  EXPECT_TRUE(random->Drained());
  std::vector<std::string> empty;
  EXPECT_THAT(GameHelper::MixTwoListString(first, empty), IsEmpty());
}

TEST(GameHelperRemap, MapsOneRangeOntoAnotherUnclamped) {
  EXPECT_FLOAT_EQ(GameHelper::Remap(5, 0, 10, 100, 200), 150);
  EXPECT_FLOAT_EQ(GameHelper::Remap(20, 0, 10, 0, 1), 2);
  // A reversed source range works too: (1 - 2) / (0 - 2) is 0.5, halfway to 10.
  EXPECT_FLOAT_EQ(GameHelper::Remap(1, 2, 0, 0, 10), 5);
}

// Taken literally, an empty source range divides by zero.
TEST(GameHelperRemap, AnEmptySourceRangeGivesTheTargetsStart) {
  EXPECT_FLOAT_EQ(GameHelper::Remap(3, 1, 1, 7, 9), 7);
}

TEST(GameHelperTrimEnd, CutsOnlyTheLastCopy) {
  EXPECT_EQ(GameHelper::TrimEnd("name(Clone)(Clone)", "(Clone)"), "name(Clone)");
  EXPECT_EQ(GameHelper::TrimEnd("name", "(Clone)"), "name");
  EXPECT_EQ(GameHelper::TrimEnd("name", ""), "name");
  EXPECT_EQ(GameHelper::TrimEnd("", "x"), "");
}

TEST_F(GameHelperTest, ListsGoToJsonUnderItemsAndBack) {
  const std::vector<int> numbers{3, 1, 2};
  EXPECT_EQ(GameHelper::ToJson(numbers), R"({"Items":[3,1,2]})");
  EXPECT_EQ(GameHelper::ToJson(std::vector<std::string>{"a"}, true), "{\n    \"Items\": [\n        \"a\"\n    ]\n}");
  EXPECT_EQ(GameHelper::FromJson<int>(GameHelper::ToJson(numbers)), numbers);
  EXPECT_THAT(GameHelper::FromJson<int>(""), IsEmpty());
  // Empty text counts as an empty list, not as bad JSON, so nothing is logged.
  EXPECT_TRUE(log.Lines().empty());
}

// Taken literally, text that is not a wrapped list gives no list at all.
TEST_F(GameHelperTest, BadJsonGivesAnEmptyListWithAWarning) {
  // Brackets nested this deep could exhaust the stack of a parser that recurses without a limit.
  const std::string deep = "{\"Items\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  for (const std::string &text : {std::string("{"), std::string(R"({"Other":[1]})"), std::string(R"({"Items":["x"]})"),
                                  std::string("[1,2]"), deep})
    EXPECT_THAT(GameHelper::FromJson<int>(text), IsEmpty()) << text.substr(0, 20);
  EXPECT_EQ(Warnings().size(), 5u);
  EXPECT_THAT(Warnings().front(), ::testing::StartsWith("Cannot read a list from this JSON text: "));
}

}  // namespace
