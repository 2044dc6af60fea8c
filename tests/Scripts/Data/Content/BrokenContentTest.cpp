/*
 * Breaks copies of the shipped content and checks the exact problems that loading reports, and
 * what is left of a table afterwards. ContentCopy offers three ways in: edits of the parsed JSON,
 * replacement of raw text, and writing a whole file. ProblemsIn then gives the problems as text,
 * while the tests that also inspect the loaded tables call ContentLoader themselves. Row numbers
 * count from 0, in the edits as in the messages. Several tests expect one exact list, so the order
 * in which files are checked matters to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Data/Content/ContentLoader.h"
#include "engine/json/Json.h"
#include "engine/log/LogCapture.h"
#include "tests/Scripts/Data/Content/ContentCopy.h"
#include "tests/Scripts/Data/Content/ContentTestSupport.h"

namespace {

using Json = ContentCopy::Json;

// Puts one problem on each line for the failure messages, where a bare vector of long strings
// would be hard to read.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// One broken row of each kind, each reported with its file, row and what is wrong.
// A table with an unreadable row is refused, so its rules are not checked.
TEST(BrokenContent, EveryKindOfFaultIsReported) {
  // All the faults go into one copy, so the test also shows that a fault in one file does not stop
  // the checks of the others. Some edits give two problems: 19 edits lead to the 24 lines expected
  // below.
  ContentCopy content("broken");
  content.EditRow("shirts.json", 2, [](Json& row) { row["ShirtType"] = "Colourful"; });
  // Naming HairFire a second time also takes away the row for HairPink, so this one edit is
  // reported both as a duplicate and as a missing type.
  content.EditRow("hats.json", 3, [](Json& row) { row["HatType"] = "HairFire"; });
  // Swapping two neighbours puts both out of order, so rows 4 and 5 are each reported.
  content.Edit("animations.json",
               [](Json& root) { std::swap(root["rawAnimationDatas"][4], root["rawAnimationDatas"][5]); });
  // Index 21 is the last of the 22 rows, so the others keep their places and the count alone is
  // wrong.
  content.Edit("rifles.json", [](Json& root) { root["rawRifleDatas"].erase(21); });
  content.EditRow("chest_rewards.json", 1, [](Json& row) { row["Rate"] = -1; });
  content.EditRow("levels_driver.json", 4, [](Json& row) { row["RequiredExp"] = 0; });
  content.EditRow("pets.json", 1, [](Json& row) { row.erase("x"); });
  content.EditRow("police_missions.json", 0, [](Json& row) { row["Salary"] = "lots"; });
  // The value is a valid whole number but lies above 2147483647, the largest signed 32-bit value.
  // It must be refused, not cut down to fit.
  content.EditRow("cashier_missions.json", 0, [](Json& row) { row["Client"] = 99999999999LL; });
  content.EditRow("cars.json", 0, [](Json& row) { row["Colour"] = "red"; });
  // The repeated Id is reported twice: as a duplicate of the piece before it, and because the ids
  // of that room no longer run 1 to 3.
  content.EditRow("houses.json", 1, [](Json& row) { row["Id"] = 1; });
  content.Edit("houses.json", [](Json& root) {
    for (auto& row : root["rawHouses"]) {
      // The piece is looked up by its name because Floor_3 opens through that name; a renamed
      // piece leaves the floor with nothing to open it.
      if (row["Name"] == "Floor_2_Base_Upstair_1") row["Name"] = "Floor_2_Base_Upstairs";
    }
  });
  int maxScore = 0;
  content.EditRow("songs.json", 0, [&](Json& row) {
    // The real score is kept for the expected line, so the test holds when the chart and its score
    // change together. One point too many is enough to be reported.
    maxScore = row["MaxScore"].get<int>();
    row["MaxScore"] = maxScore + 1;
  });
  // Removing index 9 leaves nine entries, one below the minimum of ten.
  content.Edit("advert_ladder_rewards.json", [](Json& root) { root["rawRewardRemoveDatas"].erase(9); });
  content.Edit("house_unlocks.json",
               [](Json& root) { std::swap(root["rawHouseUnlocks"][0], root["rawHouseUnlocks"][1]); });
  content.EditRow("flags.json", 5, [](Json& row) { row["FlagName"] = "Albany"; });
  content.Edit("driver_missions.json", [](Json& root) {
    // The rows are copied into a new array without route 3, which avoids erasing from the array
    // while looping over it.
    Json kept = Json::array();
    for (const auto& row : root["rawDriverMissonDatas"]) {
      if (row["id"] != 3) kept.push_back(row);
    }
    root["rawDriverMissonDatas"] = kept;
  });
  // The wrong name gives two lines: the name itself is refused, and Cashier is then left without a
  // level table.
  content.Edit("job_database.json", [](Json& root) { root["JobDataAssets"]["Cashier"] = "levels_chef"; });
  // The text stops inside the array, so the parser fails and there are no rows to check.
  content.Write("chats.json", "{\"rawChatDatas\": [");

  const std::vector<std::string> expected = {
      "shirts.json: row 2: unknown ShirtType name \"Colourful\"",
      "hats.json: row 3: duplicate HatType HairFire (first at row 2)",
      "hats.json: no row for HatType HairPink",
      "animations.json: row 4: holds AnimationType Cheering2; rows must follow AnimationType order, so this row must "
      "be Cheering",
      "animations.json: row 5: holds AnimationType Cheering; rows must follow AnimationType order, so this row must be "
      "Cheering2",
      "pets.json: row 1: no column x",
      "rifles.json: has 21 rows; GunType needs exactly 22",
      "police_missions.json: row 0: Salary must be a whole number",
      "driver_missions.json: route 3 has no row",
      "cashier_missions.json: row 0: Client 99999999999 does not fit in 32 bits",
      "songs.json: row 0: MaxScore " + std::to_string(maxScore + 1) + " differs from the chart's " +
          std::to_string(maxScore),
      "levels_driver.json: row 4: RequiredExp must be above 0",
      "job_database.json: Cashier names no level table: \"levels_chef\"",
      "job_database.json: no level table for Cashier",
      "chest_rewards.json: row 1: Rate must not be below 0",
      "advert_ladder_rewards.json: RawRewardRemoveData must contain at least 10 reward entries!",
      "houses.json: row 1: Duplicate RawHouse entry: House1-Floor_1_Entrance-1",
      "houses.json: the ids of House1 Floor_1_Entrance must run 1 to 3",
      "houses.json: no House2 Floor_2_Base piece named \"Floor_2_Base_Upstair_1\" (it opens Floor_3)",
      "house_unlocks.json: row 0: holds HouseType House2; rows must follow HouseType order, so this row must be House1",
      "house_unlocks.json: row 1: holds HouseType House1; rows must follow HouseType order, so this row must be House2",
      "chats.json: is not JSON",
      "flags.json: row 5: FlagName \"Albany\" does not name Albania",
      "cars.json: row 0: unknown column Colour",
  };
  const std::vector<std::string> problems = ProblemsIn(content.Directory());
  for (const std::string& line : expected) {
    const bool found =
        std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.rfind(line, 0) == 0; });
    EXPECT_TRUE(found) << "missing: " << line << "\nreported:\n" << Joined(problems);
  }
  // The loop above finds missing lines; comparing the counts catches problems that nobody
  // expected.
  EXPECT_EQ(problems.size(), expected.size()) << Joined(problems);
}

// A row that could not be read used to be left out, so the rows after it
// moved up one: the lookup of Gun3 found the Gun4 row.
TEST(BrokenContent, AnUnreadableRowRefusesItsTableInsteadOfShiftingTheRest) {
  ContentCopy content("unreadable");
  content.EditRow("rifles.json", 2, [](Json& row) { row["Damage"] = "hard"; });
  // Load is called directly because the test needs the tables as well as the problems. It still
  // returns content when a table is refused.
  std::vector<ContentProblem> problems;
  const auto loaded = ContentLoader::Load(content.Directory(), problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].ToString(), "rifles.json: row 2: Damage must be a whole number");
  EXPECT_EQ(loaded->rifles.At(GunType::Gun3), nullptr);
  // The row for Gun4 is sound, yet it is not found either: one unreadable cell empties the whole
  // table.
  EXPECT_EQ(loaded->rifles.Find(GunType::Gun4), nullptr);
}

// A level that needs no experience would be passed the moment it is reached.
TEST(BrokenContent, ALevelNeedingNoExperienceRefusesItsTable) {
  // Zero is the edge of the rule and -1 lies beyond it; both must give the same message.
  for (const int required : {0, -1}) {
    SCOPED_TRACE(required);
    ContentCopy content("levels");
    content.EditRow("levels_driver.json", 4, [&](Json& row) { row["RequiredExp"] = required; });
    std::vector<ContentProblem> problems;
    const auto loaded = ContentLoader::Load(content.Directory(), problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].ToString(), "levels_driver.json: row 4: RequiredExp must be above 0");
    EXPECT_FALSE(loaded->driverLevels.GetLevelInfo(5));
    // The other levels were valid, so an empty list shows that the whole table is refused, not
    // just row 4.
    EXPECT_TRUE(loaded->driverLevels.GetAllLevelInfo().empty());
  }
}

// A column named twice used to pass: the parse kept its last value silently.
// Only its adverts ever show the second house's first pad.
TEST(BrokenContent, ASecondHouseThatIsFreeCouldNeverBeStarted) {
  ContentCopy content("free-house2");
  // The row is readable and its type is a known one; it is refused because of which house it
  // belongs to.
  content.EditRow("house_unlocks.json", 1, [](Json& row) {
    row["BuyType"] = "Free";
    row["Qty"] = 0;
  });
  EXPECT_EQ(ProblemsIn(content.Directory()),
            std::vector<std::string>{
                "house_unlocks.json: row 1: House2 is opened only by its adverts, so BuyType must be Video"});
}

TEST(BrokenContent, AKeyNamedTwiceIsAProblemOfItsRowOrFile) {
  // The raw text is edited because a parsed JSON object holds a key once and could not carry the
  // repeat.
  ContentCopy content("repeated");
  content.ReplaceText("rifles.json", R"("GunType": "Gun3",)", R"("GunType": "Gun3", "Damage": 99,)");
  content.ReplaceText("job_database.json", R"("Driver": "levels_driver",)",
                      R"("Driver": "levels_driver", "Police": "levels_police",)");
  // A repeat within a table row is placed by row and column, while one in a file without rows is
  // placed by its path inside the JSON.
  EXPECT_EQ(ProblemsIn(content.Directory()),
            (std::vector<std::string>{"rifles.json: row 2: column Damage is named twice",
                                      "job_database.json: Police is named twice in /JobDataAssets"}));
}

// The catalogues used to be read only by the game, which logged what it left
// out and went on; a check never looked at them.
TEST(BrokenContent, TheCataloguesAreCheckedLikeTheTables) {
  ContentCopy content("catalogues");
  content.ReplaceText("catalogues/player_config.json", R"("speed": 4.0,)", R"("speed": 4.0, "speed": 9.0,)");
  content.Write("catalogues/sprites.json", "{\"guns\": ");
  content.Edit("catalogues/vibration.json", [](Json& root) { root["VibraUnits"]["all"].erase("intensity"); });
  const std::vector<std::string> problems = ProblemsIn(content.Directory());
  // The count is asserted, not just expected, because the lines below index into the list and
  // would read past the end of a shorter one.
  ASSERT_EQ(problems.size(), 3u) << Joined(problems);
  EXPECT_EQ(problems[0], "catalogues/player_config.json: speed is named twice in the top object");
  // Only the prefix is compared, since the parser's own description of the fault follows it.
  EXPECT_EQ(problems[1].rfind("catalogues/sprites.json: is not JSON: ", 0), 0u) << problems[1];
  EXPECT_EQ(problems[2], "catalogues/vibration.json: Vibration data: all is no VibraType with a full preset; left out");
}

TEST(BrokenContent, AProblemShowsALongCellOnlyAsItsStart) {
  ContentCopy content("long");
  const std::string longText(100000, 'A');
  // The excerpt is built from the engine's own limit, so the test still holds if that length
  // changes.
  const std::string shown(engine::Json::kExcerptLength, 'A');
  content.EditRow("flags.json", 5, [&](Json& row) { row["FlagName"] = longText; });
  content.EditRow("shirts.json", 2, [&](Json& row) { row["ShirtType"] = longText; });
  // A cell that holds an array is shown as [...], so the long text inside it does not reach the
  // message at all.
  content.EditRow("hats.json", 1, [&](Json& row) { row["HatType"] = Json::array({Json(longText)}); });
  EXPECT_EQ(ProblemsIn(content.Directory()),
            (std::vector<std::string>{"shirts.json: row 2: unknown ShirtType name \"" + shown + "\"...",
                                      "hats.json: row 1: unknown HatType name [...]",
                                      "flags.json: row 5: FlagName \"" + shown + "...\" does not name Albania"}));
}

TEST(BrokenContent, MissingFileIsOneProblem) {
  ContentCopy content("missing");
  std::filesystem::remove(content.Directory() / "flags.json");
  // The missing file gives a single line, with no further complaints about the rows it would have
  // held.
  EXPECT_EQ(ProblemsIn(content.Directory()), std::vector<std::string>{"flags.json: cannot be read"});
}

TEST(BrokenContent, LoadAndReportLogsEachProblemAsAnError) {
  ContentCopy content("report");
  content.EditRow("trash_rewards.json", 0, [](Json& row) { row["Q"] = 0; });
  // The capture has to exist before the load, because the problems are logged while LoadAndReport
  // runs.
  engine::LogCapture log;
  const auto loaded = ContentLoader::LoadAndReport(content.Directory());
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"Content trash_rewards.json: row 0: Q must be above 0"});
  // Here the table still holds five rows after its problem, unlike the driver levels, which are
  // emptied when a row breaks their rule.
  EXPECT_EQ(loaded->trashRewards.rawTrashRewards.size(), 5u);
}

}  // namespace
