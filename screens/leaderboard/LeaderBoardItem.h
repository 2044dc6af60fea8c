#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/leaderboard/LeaderboardEntry.h"

// One row of the leaderboard screen: name, cups, rank (a medal for the top
// three), a flag for a rival and a marker on the player's own row.
class LeaderBoardItem : public engine::Behaviour {
  ENGINE_BEHAVIOUR(LeaderBoardItem, "LeaderBoardItem")

 public:
  engine::Handle<engine::Image> nationImage;
  engine::Handle<engine::Text> cupPointText;
  engine::Handle<engine::Text> nameText;  // shows a stored name, so rich text stays off
  engine::Handle<engine::Text> rankText;
  engine::Handle<engine::RectTransform> rect;
  engine::Handle<engine::Image> Rank1Image;
  engine::Handle<engine::Image> Rank2Image;
  engine::Handle<engine::Image> Rank3Image;
  engine::Handle<engine::Image> playerIndicator;

  void SetInfo(const LeaderboardEntry& shown, engine::Sprite* countryFlag);
  // The row's cups, in its label and its entry.
  void SetCups(int cups);
  // Gives the row and each of its parts a name of their own: "<part>_<index>".
  void NameAfter(int index);

  bool IsPlayer() const { return hasEntry_ && entry_.isPlayer; }
  bool HasEntry() const { return hasEntry_; }
  const LeaderboardEntry& entry() const { return entry_; }

 private:
  LeaderboardEntry entry_;
  bool hasEntry_ = false;
};
