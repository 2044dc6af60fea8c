#include "Scripts/UI/InGame/CupPanel.h"

#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/Utils/TextFormat.h"

namespace {

constexpr engine::Color kRankColour{1.0f, 0.0f, 0.0f, 1.0f};

std::string RankText(int rank) { return ZorvGame::Core::Runtime::Utils::TextFormat::Format("#{0}", rank); }

// The rank the last leaderboard refresh stored; 0 before the first.
int StoredRank() {
  GameManager* game = GameManager::Instance();
  return game && game->PlayerProfile ? game->PlayerProfile->GetRank() : 0;
}

}  // namespace

void CupPanel::Awake() { rankCounter_.Bind(txGold.Get(), kRankColour, RankText); }

void CupPanel::UpdateRankDisplay() { rankCounter_.Show(StoredRank()); }

void CupPanel::OnAddCup() { rankCounter_.CountTo(StoredRank()); }
