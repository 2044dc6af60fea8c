#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/town/SoakCheck.h"
#include "app/town/TraceMatch.h"
#include "engine/store/SqliteSettingsStore.h"
#include "support/TownRun.h"

namespace {

// A play-through of content/scripts/: the player it starts from, the trace lines
// (as a `wait` line writes them) that must appear in this order, and what the
// store holds after.
struct PlayThrough {
  const char* script;
  std::map<std::string, int> startsWith;
  std::vector<std::string> story;
  std::map<std::string, int> storedInts;
  std::map<std::string, std::string> storedTexts;
};

void PrintTo(const PlayThrough& play, std::ostream* out) { *out << play.script; }

const std::map<std::string, int> kRichPlayer = {{"Gold", 1000}, {"Gem", 10}, {"HasSelectedAvatar", 1}};

std::vector<std::string> Opened(const std::vector<std::string>& screens) {
  std::vector<std::string> story;
  for (const std::string& screen : screens) {
    story.push_back("screen name=" + screen + " shown=true");
    story.push_back("screen name=" + screen + " shown=false");
  }
  return story;
}

const std::vector<PlayThrough> kPlayThroughs = {
    {"every-screen",
     {},
     Opened({"SelectAvaPanel", "SettingPanel", "LeaderBoardPanel", "JobPanel", "SkinShopPanel", "InventoryShopPanel",
             "AnimationShopPanel", "HousePanel"}),
     {{"HasSelectedAvatar", 1}, {"LeaderboardCount", 31}},
     {}},
    {"shopping",
     kRichPlayer,
     {"event name=GoldEvent Gold=820", "analytics name=buy_shirt_dolla", "event name=GoldEvent Gold=520",
      "analytics name=buy_balo_dolla", "log level=info text=Not enough gems to purchase this hat.",
      "event name=GoldEvent Gold=220", "analytics name=buy_animation_dolla"},
     {{"Gold", 220}, {"Gem", 10}, {"shirt_type", 1}, {"Unlock_Animation_Sneak", 1}},
     {{"equipped_balos", "1"}}},
    {"first-house-piece",
     kRichPlayer,
     {"event name=BuildHomeEvent", "screen name=HousePanel shown=true", "probe name=HousePercent_House1",
      "screen name=HousePanel shown=false"},
     {{"Gold", 850}, {"BuildFloor1House1", 1}},
     {{"HOME_LAST_UNLOCK", "House1|Floor_1_Entrance|1"}}},
    {"police-runs-out",
     {},
     {"event name=JobEvent type=Police", "log level=info text=PoliceMissionManager: time is up; the mission failed",
      "probe name=MissionHolder"},
     {{"Gold", 0}},
     {}},
};

// "KIND FIELD=VALUE ..." with a value running to the end of the line when it has spaces (a log line's text).
TraceMatch Line(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    if (!words.empty() && word.find('=') == std::string::npos) words.back() += " " + word;
    else words.push_back(word);
  }
  std::string problem;
  return *TraceMatch::Parse(words, problem);
}

class PlayThroughTest : public enginetest::TownRun, public ::testing::WithParamInterface<PlayThrough> {
 protected:
  int Run(const std::string& script) {
    return TownRun::Run("--headless --fast --seed 1 --script " + std::string(TOWN_SOURCE_DIR) + "/content/scripts/" +
                            script + ".txt --trace " + Path("trace.jsonl"),
                        "", 300);
  }
};

TEST_P(PlayThroughTest, TheScriptPlaysToItsEndAndLeavesItsStoryAndItsSave) {
  const PlayThrough& play = GetParam();
  Seed(play.startsWith);
  ASSERT_EQ(Run(play.script), 0) << Stderr();
  std::vector<std::string> problems;
  const std::vector<nlohmann::json> trace = SoakCheck::ReadTrace(Path("trace.jsonl"), problems);
  std::size_t next = 0;
  for (const nlohmann::json& record : trace)
    if (next < play.story.size() && Line(play.story[next]).Matches(nlohmann::ordered_json(record))) ++next;
  EXPECT_EQ(next, play.story.size()) << "not seen in order from: "
                                     << (next < play.story.size() ? play.story[next] : "");
  for (const nlohmann::json& record : trace) EXPECT_NE(record.value("level", ""), "error") << record.dump();
  engine::SqliteSettingsStore store = Store();
  for (const auto& [key, value] : play.storedInts) EXPECT_EQ(store.GetInt(key, -1), value) << key;
  for (const auto& [key, value] : play.storedTexts) EXPECT_EQ(store.GetString(key), value) << key;
}

INSTANTIATE_TEST_SUITE_P(Scripts, PlayThroughTest, ::testing::ValuesIn(kPlayThroughs), [](const auto& info) {
  std::string name = info.param.script;
  std::erase(name, '-');
  return name;
});

}  // namespace
