#pragma once

#include <string>

// One row of the leaderboard: a simulated rival or the player.
struct LeaderboardEntry {
  std::string playerName;
  int cupPoints = 0;
  int rank = 0;
  int country = 0;  // always 0: nothing gives the rows a country yet
  bool isPlayer = false;
};
