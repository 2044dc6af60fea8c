#pragma once

#include "Scripts/Data/Enums/FlagType.h"
#include "Scripts/Data/ProfileMe.h"
#include "Scripts/Event/SelectFlag.h"
#include "screens/profile/ChoiceCell.h"

// The flag grid's choice: a flag cell shows the country's flag, no name.
struct FlagChoice {
  using Value = FlagType;
  using Select = SelectFlag;
  static constexpr const char* kName = "FlagItem";
  static constexpr Value kFirst = FlagType::Andorra;
  static constexpr Value ProfileMe::*kChosen = &ProfileMe::flagTypeUsing;
  static void SetIcon(const GameManager& game, Value flag, engine::Image& image);
};

// One flag cell of the profile screen: its flag, and a frame while it is the chosen one.
using FlagItem = ChoiceCell<FlagChoice>;
