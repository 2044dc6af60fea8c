/*
 * Fills a leaderboard row's widgets from one entry and keeps a copy of that entry for later
 * queries. SetInfo sets every part's visibility each time, so a reused row carries nothing over
 * from its last entry.
 */
#include "screens/leaderboard/LeaderBoardItem.h"

#include "engine/object/GameObject.h"

namespace {

template <typename T>
void SetShown(const engine::Handle<T>& part, bool shown) {
  if (T* widget = part.Get()) widget->gameObject()->SetActive(shown);
}

template <typename T>
void Rename(const engine::Handle<T>& part, const std::string& suffix) {
  // The suffix is added to the current name, so naming a row twice with 2 ends in "_2_2".
  if (T* widget = part.Get()) widget->gameObject()->SetName(widget->gameObject()->Name() + suffix);
}

}  // namespace

void LeaderBoardItem::SetInfo(const LeaderboardEntry& shown, engine::Sprite* countryFlag) {
  entry_ = shown;
  hasEntry_ = true;
  if (engine::Text* name = nameText.Get()) name->text = shown.playerName;
  SetCups(shown.cupPoints);
  if (engine::Text* rank = rankText.Get()) rank->text = std::to_string(shown.rank);
  if (engine::Image* flag = nationImage.Get()) {
    // The player's own row hides the flag and leaves its sprite untouched.
    flag->gameObject()->SetActive(!shown.isPlayer);
    if (!shown.isPlayer) flag->sprite = countryFlag;
  }
  SetShown(Rank1Image, shown.rank == 1);
  SetShown(Rank2Image, shown.rank == 2);
  SetShown(Rank3Image, shown.rank == 3);
  // Ranks 1 to 3 show a medal in place of the number; rank 4 is the first shown as text.
  SetShown(rankText, shown.rank > 3);
  SetShown(playerIndicator, shown.isPlayer);
}

void LeaderBoardItem::SetCups(int cups) {
  // The entry changes even when there is no label; the rank stays as it was.
  entry_.cupPoints = cups;
  if (engine::Text* label = cupPointText.Get()) label->text = std::to_string(cups);
}

void LeaderBoardItem::NameAfter(int index) {
  const std::string suffix = "_" + std::to_string(index);
  gameObject()->SetName(gameObject()->Name() + suffix);
  Rename(nationImage, suffix);
  Rename(cupPointText, suffix);
  Rename(nameText, suffix);
  Rename(rankText, suffix);
  Rename(Rank1Image, suffix);
  Rename(Rank2Image, suffix);
  Rename(Rank3Image, suffix);
  Rename(playerIndicator, suffix);
}
