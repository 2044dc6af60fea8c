#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/render/Sprite.h"
#include "screens/leaderboard/LeaderboardEntry.h"

class PlayerProfile;

// screens/leaderboard: the local, simulated leaderboard. The manager
// (LeaderBoardManager) invents 30 rivals around the player's cup score, keeps
// them in the settings store and lets them gain cups while the game is closed;
// the screen (LeaderBoardPanel) and its rows (LeaderBoardItem) only show and
// animate them. The cups come from the profile through the game manager; the
// HUD's rank label asks the screen to bring the rows up to them. Nothing here
// changes the player's cups.

// Owns the leaderboard's rows, their storage and every rule that places the
// player among the rivals. The rows are built on the first display after the
// game starts, and rewritten around the player whenever the cups change.
class LeaderBoardManager : public engine::Behaviour {
  ENGINE_BEHAVIOUR(LeaderBoardManager, "LeaderBoardManager")

 public:
  static constexpr int BOTS_ABOVE_PLAYER = 20;
  static constexpr int BOTS_BELOW_PLAYER = 10;
  static constexpr int TOTAL_BOTS = 30;
  // Where a player with cups sits, for a player ranked below this.
  static constexpr int PLAYER_POSITION = 21;
  // A stored list never gives more rows than the rivals and the player.
  static constexpr int kMaxRows = TOTAL_BOTS + 1;
  // Less time away than this gives the rivals nothing, seconds.
  static constexpr double kMinimumSecondsAway = 600.0;
  // Time away counts up to this many hours.
  static constexpr float kMaximumHoursAway = 8.0f;

  // The screen's list view: the rows are refreshed only while it is active. The screen itself is the hub's.
  engine::Handle<engine::GameObject> leaderboardPanel1;

  void Awake() override { CheckOfflineTime(); }

  // The rivals gain cups for the time since the last start; then this start is stored.
  void CheckOfflineTime();
  // Builds the rows on the first call after the game starts, follows a cup change, and hands them out.
  const std::vector<LeaderboardEntry>& GetLeaderboardEntriesToDisplay();
  // Takes the profile's cups (the amount is not used), rewrites the rows around them, saves and tells the screen.
  void AddPlayerCups(int amount);

  // The flag of the device's region, for the player's row.
  engine::Sprite* GetCountryFlag() const;
  // A random flag for a rival's row; none, with a warning, when there are no flags.
  engine::Sprite* GetRandomBotFlag() const;

  const std::vector<LeaderboardEntry>& entries() const { return leaderboardEntries_; }
  // The player's row, or none before the first load.
  const LeaderboardEntry* playerEntry() const;
  int previousRank() const { return previousRank_; }
  int newRank() const { return newRank_; }

 private:
  void InitializeLeaderboard();
  void InitializePlayerCountry() const;
  void LoadLeaderboard();
  void SaveLeaderboard() const;
  void GenerateBotsAroundPlayerRankImproved();
  void EnsurePlayerAtFixedPosition();
  void UpdateSurroundingItems();
  void SortLeaderboard();
  void UpdateBotsAfterOffline(float hoursOffline);
  void UpdatePlayerRankIfNeeded();
  void TellPanel(int cups) const;

  LeaderboardEntry* PlayerRow();
  // Takes the player's row out of the list.
  std::optional<LeaderboardEntry> RemovePlayer();
  // The player's row takes the profile's cups and the rank they give, which the profile keeps too.
  void FollowProfile(LeaderboardEntry& player) const;
  static std::string BotName();
  // A rival with a new name and the rank its cups give.
  static LeaderboardEntry Bot(int cups);
  static PlayerProfile* Profile();

  std::vector<LeaderboardEntry> leaderboardEntries_;
  bool isInitialized_ = false;
  int previousRank_ = 0;
  int newRank_ = 0;
};
