#pragma once

#include <vector>

#include "core/ui/BaseUI.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "screens/leaderboard/LeaderBoardItem.h"
#include "screens/leaderboard/LeaderBoardManager.h"

// The leaderboard screen: the rows in a scrolling list, centred on the
// player's row as it opens. When the player's rank has improved, a copy of the
// player's row grows, the list scrolls to the new place and the copy settles.
// It also brings the rows up to the profile's cups for the HUD's rank label.
class LeaderBoardPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(LeaderBoardPanel, "LeaderBoardPanel")

 public:
  // Seconds of the scroll to the player's row as the screen opens.
  static constexpr float kScrollToPlayerTime = 0.5f;
  // The copy of the player's row grows to this scale, in this many seconds.
  static constexpr float kCopyScale = 1.5f;
  static constexpr float kCopyGrowTime = 0.3f;
  // The copy shrinks back in this share of the rank-up scroll's time.
  static constexpr float kCopySettleShare = 0.7f;
  // From this rank on, the rank-up ends on the row under the player's usual place.
  static constexpr int kFarRank = 900;

  // The list view; active from the first opening on.
  engine::Handle<engine::GameObject> leaderboardPanel1;
  engine::Handle<engine::RectTransform> itemsContainer;
  engine::Handle<engine::ScrollRect> scrollRect;
  engine::Handle<LeaderBoardItem> itemPrefab;  // a template
  engine::Handle<engine::VerticalLayoutGroup> grid;
  engine::Handle<LeaderBoardManager> leaderboardManager;
  engine::Handle<engine::Text> txtRank;
  engine::Handle<LeaderBoardItem> externalPlayerItem;  // the copy of the player's row that grows on a rank-up
  // Seconds of the rank-up scroll, and its curve.
  float rankUpAnimationDuration = 1.5f;
  engine::Ease rankUpAnimationEase = engine::Ease::OutBack;

  void Awake() override;

  void ShowLeaderBoard();
  // Brings the rows up to the profile's cups; nothing before they are first shown.
  void SetRank();
  void Close();
  void OnInAnimationStart() override;

  void AnimatePlayerRankChange(int oldRank, int newRank);
  void UpdatePlayerCupPoints(int newCupPoints);
  // Makes one row view per row and fills them from the leaderboard.
  void UpdateItemsInfo();
  // A debug entry bound to no control: ten more cups.
  void SetCup();

  // The vertical position that puts the row view at playerIndex in the middle of the viewport.
  float CalculateScrollPosition(int playerIndex) const;

  const std::vector<engine::Handle<LeaderBoardItem>>& items() const { return items_; }
  bool isAnimatingRankChange() const { return isAnimatingRankChange_; }

 private:
  void ShowLeaderboard1();
  void UpdateLeaderboardOnShow();
  bool ListActive() const;
  // The leaderboard's rows follow the profile's cups, and the profile keeps the player's rank.
  void FollowCups(LeaderBoardManager& manager);
  void AnimateRankChangeForPanel(int newRank);
  int RankUpTarget(int newRank) const;
  void EndRankAnimation(int target, int newRank, LeaderBoardItem* hiddenPlayer);
  void SetListControlsEnabled(bool enabled);
  int PlayerItemIndex() const;
  LeaderBoardItem* ItemAt(int index) const;
  engine::Routine UpdateContentSize();
  engine::Routine ScrollToPlayer();
  engine::Routine FinishRankAnimation();

  std::vector<engine::Handle<LeaderBoardItem>> items_;
  bool isAnimatingRankChange_ = false;
  engine::SequencePtr rankUp_;
};
