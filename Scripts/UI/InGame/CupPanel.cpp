#include "Scripts/UI/InGame/CupPanel.h"

#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "core/Runtime/Utils/TextFormat.h"

namespace {

constexpr engine::Color kRankColour{1.0f, 0.0f, 0.0f, 1.0f};

std::string RankText(int rank) { return ZorvGame::Core::Runtime::Utils::TextFormat::Format("#{0}", rank); }

// The rank the last leaderboard refresh stored; 0 before the first.
int StoredRank() {
  GameManager* game = GameManager::Instance();
  return game && game->PlayerProfile ? game->PlayerProfile->GetRank() : 0;
}

// Brings the leaderboard up to the profile's cups, which stores the player's rank in the profile.
void RefreshLeaderboard() {
  if (LeaderBoardPanel* leaderboard = UIManager::Leaderboard()) leaderboard->SetRank();
}

}  // namespace

void CupPanel::Awake() { rankCounter_.Bind(txGold.Get(), kRankColour, RankText); }

void CupPanel::UpdateRankDisplay() {
  RefreshLeaderboard();
  rankCounter_.Show(StoredRank());
}

// The leaderboard is brought up once as the count starts, not on every step of it.
void CupPanel::OnAddCup() {
  RefreshLeaderboard();
  rankCounter_.CountTo(StoredRank());
}
