#pragma once

#include <cstdint>

#include "Scripts/Data/Enums/FlagType.h"
#include "Scripts/Data/Enums/ZodiacType.h"

// The player's statistics for the profile screen, with the chosen flag and zodiac sign.
// Saved only by the profile save, which flushes.
class ProfileMe {
 public:
  // The stored and in-memory mark of "nothing chosen"; no flag or sign has this number.
  static constexpr std::uint8_t kNone = 255;

  ProfileMe();

  void Load();
  void Save() const;

  void IncreaseGarbage();
  void IncreaseChest();
  void IncreaseJobDone();
  void IncreaseDistance(double a);

  int GarbageRemove = 0;
  int ChestOpened = 0;
  // Summed in double so long play neither freezes nor drifts; stored as float.
  double DistanceMove = 0.0;
  int JobDone = 0;
  double time = 0.0;
  FlagType flagTypeUsing = static_cast<FlagType>(kNone);
  ZodiacType zodiacTypeUsing = static_cast<ZodiacType>(kNone);
};
