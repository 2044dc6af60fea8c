#pragma once

// The fixed rules that turn cups into a place on the leaderboard and a time
// away into the cups a rival gains.
class LeaderboardRanks {
 public:
  // The rank of the first band whose lowest cup count the score reaches; 1001 for 0 cups or fewer.
  static int FromCups(int cups);
  // The player's rank: the band's, but 1000 for a player with no cups.
  static int OfPlayer(int cups);
  // Cups a rival of this rank gains per hour away.
  static int HourlyGain(int rank);
  // HourlyGain times the hours, in single precision, to the nearest whole number (a half to even).
  static int GainWhileAway(int rank, float hours);
};
