#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TownRun.h"

namespace {

// Runs the built game in a scratch folder of its own: a new player takes the offered avatar and
// stands still where the town starts, with townsfolk round it.
class AllyRunTest : public enginetest::TownRun {
 protected:
  int Run(const std::string& script, int seconds, int seed) {
    return Play(enginetest::kChooseAvatar + script, seed, "--seconds " + std::to_string(seconds));
  }
};

// A standing ally walks up to the player who stands still, says its line in its bubble beside it, and goes
// back to standing once the chat is over.
TEST_F(AllyRunTest, AnAllyWalksUpToAStillPlayerAndChats) {
  std::string script = "+0 wait ally state=MoveToPlayer within 100\n";
  for (int i = 0; i < 12; ++i) script += "+1 probe ChatBubble\n";
  ASSERT_EQ(Run(script, 120, 2), 0) << Stderr();
  int walker = 0;
  double setOff = -1, back = -1;
  bool chatted = false;
  for (const auto& record : Trace()) {
    if (record["kind"] == "ally" && setOff < 0 && record["state"] == "MoveToPlayer") {
      walker = record["id"];
      setOff = record["time"];
    } else if (record["kind"] == "ally" && setOff >= 0 && back < 0 && record["id"] == walker) {
      back = record["time"];
      EXPECT_EQ(record["state"], "Idle") << "the walk up ends in standing";
    } else if (record["kind"] == "probe" && setOff >= 0 && back < 0) {
      chatted = chatted || record["active"] == true;
    }
  }
  ASSERT_GE(setOff, 0.0);
  EXPECT_GT(back - setOff, 2.0) << "it walked, then chatted for 2 s";
  EXPECT_TRUE(chatted) << "its bubble was up beside the player";
}

// Armed townsfolk pick fights among the others round the player (who never fires): a fight ends with a
// death, and the fallen ally stands up again 5 to 6 s later.
TEST_F(AllyRunTest, AFightBetweenAlliesEndsInADeathAndARevival) {
  ASSERT_EQ(Run("+0 wait ally state=Die within 100\n+7 quit\n", 120, 1), 0) << Stderr();
  std::map<int, double> fell;
  bool fought = false, revived = false;
  for (const auto& record : Trace()) {
    if (record["kind"] != "ally") continue;
    const int id = record["id"];
    const double time = record["time"];
    if (record["state"] == "Attack") fought = true;
    if (record["state"] == "Die") fell[id] = time;
    if (record["state"] == "Idle" && fell.count(id) != 0) {
      EXPECT_GE(time - fell[id], 5.0);
      EXPECT_LE(time - fell[id], 6.1);
      revived = true;
      fell.erase(id);
    }
  }
  EXPECT_TRUE(fought);
  EXPECT_TRUE(revived);
  EXPECT_EQ(Stderr().find("Ally"), std::string::npos) << Stderr();
}

}  // namespace
