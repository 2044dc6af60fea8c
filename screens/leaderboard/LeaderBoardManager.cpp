/*
 * Keeps a list of invented rivals around the player's row, whose cups follow the profile. At
 * start-up CheckOfflineTime loads the stored rows, credits the rivals for time away and saves
 * them. The first display with a profile generates rivals around the player; later displays
 * re-rank only when the cups have changed, while AddPlayerCups rewrites the rows at once and tells
 * the screen. These paths share one vector with at most one player row. Several steps take that
 * row out, work on the rivals and put it back, so row pointers must not be kept across them.
 */
#include "screens/leaderboard/LeaderBoardManager.h"

#include <algorithm>
#include <chrono>

#include "Scripts/Data/DateTimeText.h"
#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/PlayerPrefsExtension.h"
#include "Scripts/Data/SaturatingMath.h"
#include "Scripts/Data/Tables/RawFlagData.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/services/Device.h"
#include "engine/store/SettingsStore.h"
#include "screens/leaderboard/LeaderBoardPanel.h"
#include "screens/leaderboard/LeaderboardRanks.h"

namespace {

using P = PlayerPrefParamater;

constexpr const char* kUnknownName = "Unknown";
// From 970 to 999 there are 30 ranks, as many as TOTAL_BOTS, ending just ahead of the cupless
// player's 1000.
constexpr int kNoCupsBestBotRank = 970;
constexpr int kNoCupsWorstBotRank = 999;
constexpr int kPlayerWithoutCupsRank = 1000;
constexpr int kWorstRank = 1000;
// Numbered rivals sit this far above and below the player.
constexpr int kRanksAbove = 20;
constexpr int kRanksBelow = 10;

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

// A uniform 1 or 2: the cups between neighbouring rows.
int Step() { return engine::Random::Range(1, 3); }

// Highest cups first; rows with equal cups keep their order.
void SortByCups(std::vector<LeaderboardEntry>& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.cupPoints > b.cupPoints; });
}

// Where the player sits: 21 rows down, or high enough that the rows above can be ranked from 1.
int PlayerIndex(int rank) { return std::clamp(rank - 1, 0, LeaderBoardManager::PLAYER_POSITION); }

}  // namespace

PlayerProfile* LeaderBoardManager::Profile() {
  GameManager* game = GameManager::Instance();
  return game ? game->PlayerProfile.get() : nullptr;
}

const LeaderboardEntry* LeaderBoardManager::playerEntry() const {
  const auto found = std::find_if(leaderboardEntries_.begin(), leaderboardEntries_.end(),
                                  [](const LeaderboardEntry& row) { return row.isPlayer; });
  // The pointer leads into the live vector, so inserting or erasing a row makes it stale.
  return found != leaderboardEntries_.end() ? &*found : nullptr;
}

// The cast is well defined because the vector belongs to this non-const object; it lets both forms
// share one search.
LeaderboardEntry* LeaderBoardManager::PlayerRow() { return const_cast<LeaderboardEntry*>(playerEntry()); }

std::optional<LeaderboardEntry> LeaderBoardManager::RemovePlayer() {
  const auto found = std::find_if(leaderboardEntries_.begin(), leaderboardEntries_.end(),
                                  [](const LeaderboardEntry& row) { return row.isPlayer; });
  if (found == leaderboardEntries_.end()) return std::nullopt;
  // Copied before the erase, which destroys the row. A caller that wants the player kept must put
  // the copy back.
  LeaderboardEntry player = *found;
  leaderboardEntries_.erase(found);
  return player;
}

void LeaderBoardManager::FollowProfile(LeaderboardEntry& player) const {
  PlayerProfile* profile = Profile();
  if (!profile) return;  // the profile's absence was said when the rows were first built
  player.cupPoints = profile->GetCup();
  player.rank = LeaderboardRanks::OfPlayer(player.cupPoints);
  profile->SetRank(player.rank);
}

std::string LeaderBoardManager::BotName() {
  const GameManager* game = GameManager::Instance();
  return game ? game->GetRandomBotName() : kUnknownName;
}

LeaderboardEntry LeaderBoardManager::Bot(int cups) {
  return LeaderboardEntry{BotName(), cups, LeaderboardRanks::FromCups(cups), 0, false};
}

void LeaderBoardManager::CheckOfflineTime() {
  if (const auto last = PlayerPrefsExtension::GetDateTime(P::LastSessionTime)) {
    // Negative if the clock was set back, which then fails the minimum below and gives the rivals
    // nothing.
    const double away = std::chrono::duration<double>(DateTimeText::Now() - *last).count();
    if (away >= kMinimumSecondsAway) {
      LoadLeaderboard();
      // With nothing stored there is no player row. Saving then would mark the leaderboard as
      // initialized with an empty list.
      if (playerEntry()) {
        // Twelve hours away count as 8.
        UpdateBotsAfterOffline(std::min(kMaximumHoursAway, static_cast<float>(away / 3600.0)));
        SaveLeaderboard();
      }
    }
  }
  // Stored on every start, after the old time was read. Short breaks therefore do not add up: two
  // of five minutes each give nothing.
  PlayerPrefsExtension::SetDateTime(P::LastSessionTime, DateTimeText::Now());
}

const std::vector<LeaderboardEntry>& LeaderBoardManager::GetLeaderboardEntriesToDisplay() {
  InitializeLeaderboard();
  UpdatePlayerRankIfNeeded();
  // This is the live list, not a copy, so later updates change what the caller sees.
  return leaderboardEntries_;
}

void LeaderBoardManager::InitializeLeaderboard() {
  if (isInitialized_) return;
  // Returning before isInitialized_ is set lets the next display try again.
  if (!Profile()) {
    engine::Log::Warning("LeaderBoardManager: no player profile; the leaderboard is not built");
    return;
  }
  InitializePlayerCountry();
  LeaderboardEntry player{Store().GetString(P::PlayerName, P::PlayerNameDefault), 0, 0, 0, true};
  FollowProfile(player);
  if (Store().HasKey(P::LeaderboardInitialized)) LoadLeaderboard();
  else leaderboardEntries_.clear();
  // A stored player row is brought up to the profile's cups; the fresh one is used only when the
  // store held none. Either way the generator below finds a player to build around.
  if (LeaderboardEntry* stored = PlayerRow()) FollowProfile(*stored);
  else leaderboardEntries_.push_back(player);
  GenerateBotsAroundPlayerRankImproved();
  SaveLeaderboard();
  isInitialized_ = true;
  PlayerPrefsExtension::SetDateTime(P::LastSessionTime, DateTimeText::Now());
}

void LeaderBoardManager::InitializePlayerCountry() const {
  if (Store().HasKey(P::PlayerCountry)) return;
  Store().SetString(P::PlayerCountry, engine::Device::Current().regionName);
  Store().Flush();  // a failed write is said by the store
}

// Drops the existing rivals and draws new ones, keeping only the player's row.
void LeaderBoardManager::GenerateBotsAroundPlayerRankImproved() {
  std::optional<LeaderboardEntry> player = RemovePlayer();
  leaderboardEntries_.clear();
  if (!player) return;  // the callers have put the player in
  const int cups = player->cupPoints;
  if (cups <= 0) {
    player->rank = kPlayerWithoutCupsRank;
    if (PlayerProfile* profile = Profile()) profile->SetRank(kPlayerWithoutCupsRank);
    // The upper bound is exclusive, so these rivals have 1 to 5 cups, all ahead of a player with
    // none.
    for (int i = 0; i < TOTAL_BOTS; ++i) leaderboardEntries_.push_back(Bot(engine::Random::Range(1, 6)));
  } else {
    if (player->rank > 3) {  // a player in the top three has no one above
      for (int i = 0; i < BOTS_ABOVE_PLAYER; ++i) leaderboardEntries_.push_back(Bot(SaturatingMath::Add(cups, Step())));
    }
    // Two or three cups fewer than the player, but at least 1: a player with 10 cups gets rivals
    // on 7 or 8, one with 2 cups gets rivals on 1.
    for (int i = 0; i < BOTS_BELOW_PLAYER; ++i)
      leaderboardEntries_.push_back(Bot(std::max(1, cups - engine::Random::Range(2, 4))));
  }
  leaderboardEntries_.push_back(*player);
  SortByCups(leaderboardEntries_);
  for (LeaderboardEntry& row : leaderboardEntries_) row.rank = LeaderboardRanks::FromCups(row.cupPoints);
  // For a top-three player only 10 rivals exist so far, and this call adds the other 20. With
  // cups, it also replaces the rivals drawn above with ones stepped away from the player.
  EnsurePlayerAtFixedPosition();
}

void LeaderBoardManager::EnsurePlayerAtFixedPosition() {
  std::optional<LeaderboardEntry> player = RemovePlayer();
  if (!player) return;  // nothing to place before the first load
  const int cups = player->cupPoints;
  // Fill-in rivals stay below the player where possible: 5 cups allow 1 to 4. A player on 1 cup
  // still gets rivals on 1, and a cupless player gets them on 1 to 9.
  const int highestBotCups = cups <= 0 ? 9 : std::max(1, cups - 1);
  while (static_cast<int>(leaderboardEntries_.size()) < TOTAL_BOTS) {
    LeaderboardEntry bot = Bot(engine::Random::Range(1, highestBotCups + 1));
    bot.rank = 0;
    leaderboardEntries_.push_back(bot);
  }
  if (cups <= 0) {
    player->rank = kPlayerWithoutCupsRank;
    leaderboardEntries_.push_back(*player);
  } else {
    // At least 30 rivals are present by now and the index is at most 21, so the insert position
    // exists. Rank 5 goes to index 4, rank 500 to index 21.
    leaderboardEntries_.insert(leaderboardEntries_.begin() + PlayerIndex(player->rank), *player);
  }
  UpdateSurroundingItems();
}

void LeaderBoardManager::UpdateSurroundingItems() {
  const LeaderboardEntry* player = playerEntry();
  if (!player) return;
  const int last = static_cast<int>(leaderboardEntries_.size()) - 1;
  // A cupless player was appended last, so the loop covers the rivals alone. They keep any
  // positive cups but get new names, and ranks held within 970 to 999.
  if (player->cupPoints <= 0) {
    for (int i = 0; i < last; ++i) {
      LeaderboardEntry& row = leaderboardEntries_[static_cast<std::size_t>(i)];
      if (row.cupPoints <= 0) row.cupPoints = engine::Random::Range(1, 10);
      row.rank = std::clamp(LeaderboardRanks::FromCups(row.cupPoints), kNoCupsBestBotRank, kNoCupsWorstBotRank);
      row.playerName = BotName();
    }
    leaderboardEntries_.back().rank = kPlayerWithoutCupsRank;
    return;
  }
  // The index is taken before the rows are rewritten. They are overwritten in place without
  // resizing, so the player's row does not move.
  const int at = static_cast<int>(player - leaderboardEntries_.data());
  const int cups = player->cupPoints;
  // A player ranked 50 sits at index 21, so the top row is 29 and the last of 31 rows is 59. One
  // ranked 5 sits at index 4, and the top row is 1.
  const int firstRank = player->rank - at;  // the top row's rank; 1 for a player ranked 21 or better
  // Works outward from the player, each row building on the one before, so cups never rise down
  // the list. From 100 cups the rows above might read 102, 103, 105 and those below 99, 97, 96.
  for (int i = at - 1, above = cups; i >= 0; --i) {
    above = SaturatingMath::Add(above, Step());
    leaderboardEntries_[static_cast<std::size_t>(i)] = Bot(above);
    leaderboardEntries_[static_cast<std::size_t>(i)].rank = firstRank + i;
  }
  for (int i = at + 1, below = cups; i <= last; ++i) {
    below = std::max(1, below - Step());
    leaderboardEntries_[static_cast<std::size_t>(i)] = Bot(below);
    leaderboardEntries_[static_cast<std::size_t>(i)].rank = firstRank + i;
  }
}

void LeaderBoardManager::SortLeaderboard() {
  std::optional<LeaderboardEntry> player = RemovePlayer();
  if (!player) return;
  SortByCups(leaderboardEntries_);
  PlayerProfile* profile = Profile();
  if (player->cupPoints <= 0) {
    player->rank = kPlayerWithoutCupsRank;
    const int bots = static_cast<int>(leaderboardEntries_.size());
    // Thirty rivals get 970 to 999 in order of cups, leaving 1000 to the player.
    for (int i = 0; i < bots; ++i) leaderboardEntries_[static_cast<std::size_t>(i)].rank = kWorstRank - bots + i;
    leaderboardEntries_.push_back(*player);
  } else {
    const int rank = LeaderboardRanks::FromCups(player->cupPoints);
    player->rank = rank;
    // Appended last before a stable sort, so rivals with equal cups stay above the player.
    leaderboardEntries_.push_back(*player);
    SortByCups(leaderboardEntries_);
    int next = std::max(1, rank - kRanksAbove);
    const int worst = std::min(kWorstRank, rank + kRanksBelow);
    const int rows = static_cast<int>(leaderboardEntries_.size());
    // Spreads a short list over the range. At rank 50 the range is 30 to 60: 31 rows give a step
    // of 1, while 11 rows give 3. A range too narrow for the rows still uses 1.
    const int step = rows > 1 && (worst - next) / (rows - 1) >= 2 ? (worst - next) / (rows - 1) : 1;
    for (LeaderboardEntry& row : leaderboardEntries_) {
      if (row.isPlayer) continue;
      if (next == rank) ++next;  // no rival shares the player's rank
      row.rank = next;
      // Once the worst rank is reached, the rows left over share it.
      next = std::min(worst, next + step);
    }
  }
  if (profile) profile->SetRank(player->rank);
}

void LeaderBoardManager::UpdateBotsAfterOffline(float hoursOffline) {
  // Each gain depends on the rank the row held before the absence, so all gains are added before
  // SortLeaderboard renumbers the rows.
  for (LeaderboardEntry& row : leaderboardEntries_) {
    if (!row.isPlayer)
      row.cupPoints = SaturatingMath::Add(row.cupPoints, LeaderboardRanks::GainWhileAway(row.rank, hoursOffline));
  }
  SortLeaderboard();
}

void LeaderBoardManager::UpdatePlayerRankIfNeeded() {
  LeaderboardEntry* player = PlayerRow();
  const PlayerProfile* profile = Profile();
  if (!player || !profile || player->cupPoints == profile->GetCup()) return;
  // Unlike AddPlayerCups, this path keeps the rivals' names and cups and only sorts and ranks them
  // again.
  FollowProfile(*player);
  SortLeaderboard();
  SaveLeaderboard();
}

void LeaderBoardManager::AddPlayerCups(int /*amount*/) {
  LeaderboardEntry* player = PlayerRow();
  if (!player) return;  // nothing to move before the first load
  // Read before FollowProfile overwrites the rank, because TellPanel compares the two.
  previousRank_ = player->rank;
  FollowProfile(*player);
  newRank_ = player->rank;
  // Copied now because the next call erases and reinserts the player's row, after which the
  // pointer must not be used.
  const int cups = player->cupPoints;
  EnsurePlayerAtFixedPosition();
  SaveLeaderboard();
  TellPanel(cups);
}

void LeaderBoardManager::TellPanel(int cups) const {
  LeaderBoardPanel* panel = UIManager::Leaderboard();
  if (!panel) return;
  // A smaller number is a better rank, so going from 50 to 45 is animated and a drop is not.
  if (newRank_ < previousRank_) panel->AnimatePlayerRankChange(previousRank_, newRank_);
  panel->UpdatePlayerCupPoints(cups);
  const engine::GameObject* list = leaderboardPanel1.Get();
  if (list && list->activeInHierarchy()) panel->UpdateItemsInfo();
}

void LeaderBoardManager::LoadLeaderboard() {
  leaderboardEntries_.clear();
  int count = Store().GetInt(P::LeaderboardCount, 0);
  // Limits the loop when the stored count is damaged: -5 reads no rows and 500 reads 31.
  if (count < 0 || count > kMaxRows) {
    engine::Log::WarningF("LeaderBoardManager: stored {0} is {1}; {2} rows are read", P::LeaderboardCount, count,
                          std::clamp(count, 0, kMaxRows));
    count = std::clamp(count, 0, kMaxRows);
  }
  for (int i = 0; i < count; ++i) {
    LeaderboardEntry row{Store().GetString(P::LeaderboardRow(i, "Name"), kUnknownName),
                         Store().GetInt(P::LeaderboardRow(i, "Cups"), 0),
                         Store().GetInt(P::LeaderboardRow(i, "Rank"), kWorstRank - i), 0,
                         Store().GetInt(P::LeaderboardRow(i, "IsPlayer"), 0) == 1};
    // Removing the earlier player row before adding this one keeps the list to a single player,
    // the last one stored.
    if (row.isPlayer && RemovePlayer())
      engine::Log::WarningF("LeaderBoardManager: stored row {0} is a second player row; the earlier one is dropped", i);
    leaderboardEntries_.push_back(row);
  }
  LeaderboardEntry* player = PlayerRow();
  // Only the cups are renewed here; the rank stays as stored until a caller works it out again.
  if (const PlayerProfile* profile = Profile(); player && profile) player->cupPoints = profile->GetCup();
}

void LeaderBoardManager::SaveLeaderboard() const {
  const LeaderboardEntry* player = playerEntry();
  // Without a player row, the rank saved and given to the profile is 1000.
  const int rank = player ? player->rank : kPlayerWithoutCupsRank;
  Store().SetInt(P::LeaderboardInitialized, 1);
  Store().SetInt(P::PlayerLeaderboardRank, rank);
  if (PlayerProfile* profile = Profile()) profile->SetRank(rank);
  Store().SetInt(P::PlayerCountry, player ? player->country : 0);
  // Rows are stored by position and only this many are read back, so leftovers from a longer list
  // are ignored.
  Store().SetInt(P::LeaderboardCount, static_cast<int>(leaderboardEntries_.size()));
  for (int i = 0; const LeaderboardEntry& row : leaderboardEntries_) {
    Store().SetString(P::LeaderboardRow(i, "Name"), row.playerName);
    Store().SetInt(P::LeaderboardRow(i, "Cups"), row.cupPoints);
    Store().SetInt(P::LeaderboardRow(i, "Rank"), row.rank);
    Store().SetInt(P::LeaderboardRow(i, "Country"), row.country);
    Store().SetInt(P::LeaderboardRow(i, "IsPlayer"), row.isPlayer ? 1 : 0);
    ++i;
  }
  Store().Flush();  // a failed write is said by the store
}

engine::Sprite* LeaderBoardManager::GetCountryFlag() const {
  const GameManager* game = GameManager::Instance();
  const FlagDataCollection* flags = game ? game->FlagDataCollection.Get() : nullptr;
  return flags ? flags->GetCountryFlag(RawFlagData::KeyOf(engine::Device::Current().regionName)) : nullptr;
}

engine::Sprite* LeaderBoardManager::GetRandomBotFlag() const {
  const GameManager* game = GameManager::Instance();
  if (!game) {
    engine::Log::Warning("FlagDictionary is empty!");
    return nullptr;
  }
  return game->GetRandomBotFlag().second;
}
