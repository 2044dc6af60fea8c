/*
 * Keeps three things in step: the cups in the profile, the player's entry in the manager, and the
 * row views in items_. Opening fills the views, lets the entry catch up with the profile through
 * FollowCups, and compares the rank before and after. A better rank starts the rank-up sequence,
 * and isAnimatingRankChange_ holds off a second one while it runs; otherwise the rows are refilled
 * and the list scrolls to the player. The content height and the opening scroll are worked out in
 * routines that wait for the layout first. Close gives the avatar back the movement that opening
 * took away.
 */
#include "screens/leaderboard/LeaderBoardPanel.h"

#include <algorithm>

#include "Scripts/CamController/CameraController.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "core/Runtime/Utils/TextFormat.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/World.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr int kCupsOfSetCup = 10;

PlayerProfile* Profile() {
  GameManager* game = GameManager::Instance();
  return game ? game->PlayerProfile.get() : nullptr;
}

Player* Avatar() {
  const GameController* controller = GameController::Instance();
  return controller ? controller->player.Get() : nullptr;
}

// Takes null, so callers can pass the result of ItemAt or a handle's Get without a check of their
// own.
void SetShown(LeaderBoardItem* item, bool shown) {
  if (item) item->gameObject()->SetActive(shown);
}

}  // namespace

void LeaderBoardPanel::Awake() {
  BaseUI::Awake();
  if (!leaderboardManager) engine::Log::Error("LeaderboardManager not found! Please add it to the scene.");
}

void LeaderBoardPanel::ShowLeaderBoard() {
  if (ZorvGame::UI::UIPanel* panel = UiElement()) panel->useBackground = false;
  Show();
  // Fills the rows before playerEntry is read, as the manager may have no player entry until it
  // has been asked for its rows.
  ShowLeaderboard1();
  LeaderBoardManager* manager = leaderboardManager.Get();
  const LeaderboardEntry* player = manager ? manager->playerEntry() : nullptr;
  if (!player) return;  // a missing manager was said as the screen woke, a missing profile by the manager
  // Copied before FollowCups, which can change the entry's rank.
  const int oldRank = player->rank;
  FollowCups(*manager);
  const PlayerProfile* profile = Profile();
  const int newRank = profile ? profile->GetRank() : oldRank;
  // A smaller number is a better place: 120 to 110 animates, while 110 to 110 or 110 to 120
  // refills the rows and scrolls. Without a profile both ranks are equal, so nothing animates.
  if (newRank < oldRank) {
    AnimatePlayerRankChange(oldRank, newRank);
  } else {
    UpdateItemsInfo();
    StartRoutine(ScrollToPlayer());
  }
  if (engine::Text* label = txtRank.Get())
    label->text = ZorvGame::Core::Runtime::Utils::TextFormat::Format("#{0}", newRank);
}

void LeaderBoardPanel::ShowLeaderboard1() {
  if (engine::GameObject* list = leaderboardPanel1.Get()) list->SetActive(true);
  UpdateItemsInfo();
  if (Player* avatar = Avatar()) avatar->PlayerCantMove();
}

void LeaderBoardPanel::SetRank() {
  LeaderBoardManager* manager = leaderboardManager.Get();
  if (manager && manager->playerEntry()) FollowCups(*manager);
}

// Hands the manager the difference, not the total: with 205 cups in the profile and 190 in the
// entry it passes 15, and a profile that has lost cups gives a negative number. Afterwards the
// entry matches the profile's cups and the profile takes over the entry's rank.
void LeaderBoardPanel::FollowCups(LeaderBoardManager& manager) {
  PlayerProfile* profile = Profile();
  const LeaderboardEntry* player = manager.playerEntry();
  if (!profile || !player) return;
  manager.AddPlayerCups(profile->GetCup() - player->cupPoints);
  // The entry is fetched again because the manager may have moved its rows while adding the cups.
  if ((player = manager.playerEntry())) profile->SetRank(player->rank);
}

void LeaderBoardPanel::OnInAnimationStart() {
  BaseUI::OnInAnimationStart();
  UpdateLeaderboardOnShow();
}

void LeaderBoardPanel::UpdateLeaderboardOnShow() {
  LeaderBoardManager* manager = leaderboardManager.Get();
  const LeaderboardEntry* player = manager ? manager->playerEntry() : nullptr;
  if (!player) return;
  const int remembered = player->rank;
  FollowCups(*manager);
  player = manager->playerEntry();
  // Refills only when the rank stayed or got worse. After a better rank, say 120 to 110, the row
  // views are left as they were.
  if (player && player->rank >= remembered && ListActive()) UpdateItemsInfo();
}

void LeaderBoardPanel::Close() {
  engine::Log::Info("Closing Leaderboard Panel");
  if (CameraController* camera = CameraController::Instance()) camera->ResetCamera();
  Hide();
  if (Player* avatar = Avatar()) avatar->PlayerCanMove();
  if (InGamePanel* hud = UIManager::Hud()) hud->ShowInteractPanel();
}

void LeaderBoardPanel::SetCup() {
  if (PlayerProfile* profile = Profile()) profile->SetCup(kCupsOfSetCup);
}

bool LeaderBoardPanel::ListActive() const {
  const engine::GameObject* list = leaderboardPanel1.Get();
  return list && list->activeInHierarchy();
}

// Matches the number of views to the number of rows, then fills them by position. With 3 views and
// 5 rows it clones two; with 7 views and 5 rows it destroys the last two. A view belongs to a
// place in the list, not to a rival, so the player can be in another view after a refill.
void LeaderBoardPanel::UpdateItemsInfo() {
  LeaderBoardManager* manager = leaderboardManager.Get();
  if (!manager) return;
  const std::vector<LeaderboardEntry>& rows = manager->GetLeaderboardEntriesToDisplay();
  engine::RectTransform* container = itemsContainer.Get();
  const LeaderBoardItem* prefab = itemPrefab.Get();
  while (items_.size() < rows.size() && container && prefab) {
    engine::GameObject* copy = engine::World::Of(*container->gameObject())
                                   .Instantiate(*prefab->gameObject(), container->gameObject()->transform());
    auto* item = copy->GetComponent<LeaderBoardItem>();
    // Switched on whatever state the template is in.
    copy->SetActive(true);
    item->NameAfter(static_cast<int>(items_.size()));
    items_.emplace_back(item);
  }
  if (items_.size() < rows.size())
    engine::Log::Warning("LeaderBoardPanel: no row template or container; some rows are not shown");
  while (items_.size() > rows.size()) {
    if (LeaderBoardItem* last = items_.back().Get()) engine::World::Of(*last->gameObject()).Destroy(last->gameObject());
    items_.pop_back();
  }
  // There are never more views than rows here, so rows[i] stays in range even when cloning was not
  // possible.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    LeaderBoardItem* item = items_[i].Get();
    if (!item) continue;  // the scene owns the rows; a freed one has nothing to show
    const LeaderboardEntry& row = rows[i];
    item->SetInfo(row, row.isPlayer ? manager->GetCountryFlag() : manager->GetRandomBotFlag());
  }
  StartRoutine(UpdateContentSize());
}

void LeaderBoardPanel::UpdatePlayerCupPoints(int newCupPoints) {
  if (LeaderBoardItem* player = ItemAt(PlayerItemIndex())) player->SetCups(newCupPoints);
}

// Gives -1 when no live view shows the player; ItemAt turns that into null, so the two can be
// chained.
int LeaderBoardPanel::PlayerItemIndex() const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (const LeaderBoardItem* item = items_[i].Get(); item && item->IsPlayer()) return static_cast<int>(i);
  return -1;
}

LeaderBoardItem* LeaderBoardPanel::ItemAt(int index) const {
  return index >= 0 && index < static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(index)].Get()
                                                               : nullptr;
}

// Sets the height the list scrolls over: padding, row heights and the spacing between rows. Three
// rows of 100 with spacing 5 and padding 10 at both ends give 20 + 300 + 10 = 330. Freed rows add
// neither height nor spacing.
engine::Routine LeaderBoardPanel::UpdateContentSize() {
  co_await engine::NextFrame();
  engine::RectTransform* container = itemsContainer.Get();
  if (!container) co_return;
  const engine::VerticalLayoutGroup* layout = grid.Get();
  float height = layout ? layout->padding.top + layout->padding.bottom : 0.0f;
  int counted = 0;
  for (const auto& handle : items_) {
    const LeaderBoardItem* item = handle.Get();
    if (const engine::RectTransform* row = item ? item->rect.Get() : nullptr) {
      height += row->sizeDelta.y + (counted > 0 && layout ? layout->spacing : 0.0f);
      ++counted;
    }
  }
  container->sizeDelta.y = height;
}

engine::Routine LeaderBoardPanel::ScrollToPlayer() {
  // The list lays its rows out over the next frames.
  for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame();
  engine::ScrollRect* scroll = scrollRect.Get();
  // Looked up after the wait, since the rows may have been refilled in the meantime.
  const int index = PlayerItemIndex();
  if (!scroll || index < 0) co_return;
  engine::Tweens::Run(
      engine::UiTweens::VerticalNormalizedPosition(*scroll, CalculateScrollPosition(index), kScrollToPlayerTime))
      ->SetEase(engine::Ease::OutQuad);
}

// Position 1 is the top of the list and 0 the bottom. With rows of 100, no spacing or padding, a
// view of 500 and content of 2500, index 10 has 1000 above it; centring takes off (500 - 100) / 2
// = 200, so the result is 1 - 800 / 2000 = 0.6. Index 0 would give 1.1 and is clamped to 1, so
// rows near the ends are not centred.
float LeaderBoardPanel::CalculateScrollPosition(int playerIndex) const {
  const engine::ScrollRect* scroll = scrollRect.Get();
  if (!scroll) return 1.0f;
  const engine::RectTransform* view = scroll->View();
  const engine::RectTransform* content = scroll->content.Get();
  const LeaderBoardItem* target = ItemAt(playerIndex);
  // Staying at the current position makes a scroll to this value stand still.
  if (!target || !view || !content) return scroll->verticalNormalizedPosition();
  const engine::VerticalLayoutGroup* layout = grid.Get();
  const float spacing = layout ? layout->spacing : 0.0f;
  // Sizes are divided by the screen scale to bring them to the units of the layout's padding and
  // spacing.
  const float scale = scroll->ScreenScale();
  auto height = [scale](const LeaderBoardItem* item) {
    const engine::RectTransform* row = item ? item->rect.Get() : nullptr;
    return row ? row->Size().y / scale : 0.0f;
  };
  float above = layout ? layout->padding.top : 0.0f;
  for (int i = 0; i < playerIndex; ++i) above += height(ItemAt(i)) + spacing;
  const float viewHeight = view->Size().y / scale;
  const float range = content->Size().y / scale - viewHeight;
  if (range <= 0.0f) return 1.0f;  // everything fits in the view
  return engine::Mathf::Clamp01(1.0f - (above - (viewHeight - height(target)) / 2.0f) / range);
}

void LeaderBoardPanel::AnimatePlayerRankChange(int /*oldRank*/, int newRank) {
  // A hidden list has nothing to animate, and a second run would hide rows and disable controls
  // that the first has yet to restore.
  if (isAnimatingRankChange_ || !ListActive()) return;
  isAnimatingRankChange_ = true;
  AnimateRankChangeForPanel(newRank);
}

void LeaderBoardPanel::SetListControlsEnabled(bool enabled) {
  if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetEnabled(enabled);
  if (engine::VerticalLayoutGroup* layout = grid.Get()) layout->SetEnabled(enabled);
}

void LeaderBoardPanel::AnimateRankChangeForPanel(int newRank) {
  // The scroll view and the layout group are off while the starting position is set and rows are
  // hidden, so neither moves the list on its own.
  SetListControlsEnabled(false);
  LeaderBoardItem* player = ItemAt(PlayerItemIndex());
  LeaderBoardItem* copy = externalPlayerItem.Get();
  engine::ScrollRect* scroll = scrollRect.Get();
  if (!player || !copy || !scroll) {
    // Clears the flag as well as restoring the controls; left set, it would block every later
    // rank-up.
    isAnimatingRankChange_ = false;
    SetListControlsEnabled(true);
    return;
  }
  // Starts from the bottom, so the list travels upwards to the target.
  scroll->SetVerticalNormalizedPosition(0.0f);
  const LeaderBoardManager* manager = leaderboardManager.Get();
  copy->SetInfo(player->entry(), manager ? manager->GetCountryFlag() : nullptr);
  SetShown(player, false);
  engine::Transform& grown = *copy->gameObject()->transform();
  const int target = RankUpTarget(newRank);
  if (newRank >= kFarRank) SetShown(ItemAt(target), false);
  rankUp_ = engine::Tweens::NewSequence();
  rankUp_->SetTarget(this);
  // Holds a handle, not the pointer, because the copy may be freed before the callback runs.
  rankUp_->AppendCallback([shown = engine::Handle<LeaderBoardItem>(copy)] { SetShown(shown.Get(), true); });
  auto grow = engine::Tweens::Scale(grown, kCopyScale, kCopyGrowTime);
  grow->SetEase(engine::Ease::OutBack);
  rankUp_->Append(grow);
  StartRoutine(FinishRankAnimation());
  auto scrollTo =
      engine::UiTweens::VerticalNormalizedPosition(*scroll, CalculateScrollPosition(target), rankUpAnimationDuration);
  scrollTo->SetEase(rankUpAnimationEase);
  rankUp_->Append(scrollTo);
  // On the last row the copy does not shrink gradually; EndRankAnimation puts its scale back at
  // once.
  if (target < static_cast<int>(items_.size()) - 1) {
    auto settle = engine::Tweens::Scale(grown, 1.0f, kCopySettleShare * rankUpAnimationDuration);
    settle->SetEase(engine::Ease::OutElastic);
    rankUp_->Append(settle);
  }
  // Also when the sequence is cut short, so the screen is never left mid-animation.
  rankUp_->OnKill([this, target, newRank, hidden = engine::Handle<LeaderBoardItem>(player)] {
    EndRankAnimation(target, newRank, hidden.Get());
  });
}

// Picks the view the scroll ends on. Below kFarRank it is the view showing newRank; if none does,
// it is the last view for a player without cups and otherwise the one just before PLAYER_POSITION.
int LeaderBoardPanel::RankUpTarget(int newRank) const {
  if (newRank >= kFarRank) return LeaderBoardManager::PLAYER_POSITION;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const LeaderBoardItem* item = items_[i].Get();
    if (item && item->HasEntry() && item->entry().rank == newRank) return static_cast<int>(i);
  }
  const PlayerProfile* profile = Profile();
  const bool noCups = profile && profile->GetCup() <= 0;
  return noCups ? static_cast<int>(items_.size()) - 1 : LeaderBoardManager::PLAYER_POSITION - 1;
}

// Undoes what AnimateRankChangeForPanel changed. It takes the hidden view as an argument because a
// refill may have put the player in another view, and searching again would leave the first one
// hidden.
void LeaderBoardPanel::EndRankAnimation(int target, int newRank, LeaderBoardItem* hiddenPlayer) {
  if (newRank >= kFarRank) SetShown(ItemAt(target), true);
  if (LeaderBoardItem* copy = externalPlayerItem.Get()) {
    copy->gameObject()->transform()->SetLocalScale(engine::Vector3::One());
    SetShown(copy, false);
  }
  SetShown(hiddenPlayer, true);
  SetListControlsEnabled(true);
  isAnimatingRankChange_ = false;
}

// Waits a frame so the sequence is set up from the old rows before they are refilled. The scroll
// view comes back on here, the layout group only in EndRankAnimation.
engine::Routine LeaderBoardPanel::FinishRankAnimation() {
  co_await engine::NextFrame();
  if (!ListActive()) co_return;
  UpdateItemsInfo();
  if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetEnabled(true);
}
