#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The flat distance between two probed positions.
double Apart(const nlohmann::json& a, const nlohmann::json& b) {
  return std::hypot(a["position"][0].get<double>() - b["position"][0].get<double>(),
                    a["position"][2].get<double>() - b["position"][2].get<double>());
}

// A walker tapped on screen and invited walks up to the player, stands beside it without shoving it along, says
// its lines in its bubble and catches up after a walk. A first run finds which walker the camera shows first;
// the second, with the same seed, taps it by its name.
TEST_F(AllyRunTest, AWalkerTappedAndInvitedWalksUpHangsOutAndChats) {
  constexpr int kSeed = 7;  // a seed whose armed townsfolk leave the pair in peace
  ASSERT_EQ(Run("+4 tap-object Ally_Moving_*\n+0.3 tap BtnHangOut\n+0 wait ally state=HangOut within 2\n+0 quit\n", 60,
                kSeed),
            0)
      << Stderr();
  std::string name;
  for (const auto& record : Trace("ally"))
    if (record["state"] == "HangOut") name = record["name"];
  ASSERT_FALSE(name.empty()) << "the tapped walker joined the player";
  ForgetTheSave();

  const std::string popup = "+0.3 probe BtnHangOut\n+0 probe BtnStopHangOut\n";
  const std::string both = "+0 probe Player\n+0 probe " + name + "\n";
  std::string script = "+4 probe Player\n+0 probe " + name + "\n+0 tap-object " + name + "\n" + popup +
                       "+0 tap BtnHangOut\n+0 wait ally name=" + name + " state=HangOut within 2\n";
  for (int second = 0; second < 60; ++second) script += "+1 probe " + name + "/ChatBubble\n" + both;
  script += "+0 joystick 0 1\n+1 joystick 0 0\n+4 probe Player\n+0 probe " + name + "\n+0 quit\n";
  ASSERT_EQ(Run(script, 110, kSeed), 0) << Stderr();

  const std::vector<nlohmann::json> player = Probes(Trace(), "Player");
  const std::vector<nlohmann::json> ally = Probes(Trace(), name);
  ASSERT_EQ(player.size(), ally.size());
  ASSERT_GE(player.size(), 3u);
  EXPECT_GT(Apart(player.front(), ally.front()), 3.0) << "tapped from afar";
  const auto beside = std::find_if(player.begin(), player.end(), [&](const nlohmann::json& where) {
    return Apart(where, ally[static_cast<std::size_t>(&where - player.data())]) < 1.0;
  });
  EXPECT_NE(beside, player.end()) << "it walked up to the player";
  EXPECT_LT(Apart(player[player.size() - 2], player.front()), 0.1) << "it stood beside the player, never shoving it";
  EXPECT_LT(Apart(player.back(), ally.back()), 1.0) << "and caught up after a walk";
  EXPECT_GT(Apart(player.back(), player.front()), 2.0) << "the walk took the player on";

  std::vector<bool> hangOutOffered;
  for (const auto& button : Probes(Trace(), "BtnHangOut")) hangOutOffered.push_back(button["visible"]);
  std::vector<bool> stopOffered;
  for (const auto& button : Probes(Trace(), "BtnStopHangOut")) stopOffered.push_back(button["visible"]);
  EXPECT_EQ(hangOutOffered, std::vector<bool>{true});
  EXPECT_EQ(stopOffered, std::vector<bool>{false});

  bool chatted = false;
  for (const auto& bubble : Probes(Trace(), name + "/ChatBubble")) chatted = chatted || bubble["active"] == true;
  EXPECT_TRUE(chatted) << "it said a line in its bubble while it hung out";

  std::vector<std::string> states;
  for (const auto& record : Trace("ally"))
    if (record["name"] == name) states.push_back(record["state"]);
  EXPECT_EQ(states, (std::vector<std::string>{"Move", "Idle", "HangOut"}))
      << "walking, stopped by the tap, hanging out";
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
