#pragma once

#include "Scripts/Data/Enums/ZodiacType.h"
#include "Scripts/Data/ProfileMe.h"
#include "Scripts/Event/SelectZodiac.h"
#include "screens/profile/ChoiceCell.h"

// The zodiac grid's choice: a sign's cell shows its icon and its name.
struct ZodiacChoice {
  using Value = ZodiacType;
  using Select = SelectZodiac;
  static constexpr const char* kName = "ZodiacItem";
  static constexpr Value kFirst = ZodiacType::Aries;
  static constexpr Value ProfileMe::*kChosen = &ProfileMe::zodiacTypeUsing;
  static void SetIcon(const GameManager& game, Value sign, engine::Image& image);
};

// One zodiac cell of the profile screen: the sign's icon and name, and a frame while it is the chosen one.
using ZodiacItem = ChoiceCell<ZodiacChoice>;
