/*
 * Moves the profile screen's statistics between memory and the settings store. Construction loads
 * at once, the Increase methods then change memory only, and Save writes the fields back under the
 * keys Load read. The two private readers check amounts and choices on the way in, so a damaged
 * value becomes zero or none with a warning.
 */
#include "Scripts/Data/ProfileMe.h"

#include <cmath>
#include <string>

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/SaturatingMath.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

using P = PlayerPrefParamater;

// A counter of seconds or distance that is not a finite number of at least 0 is corrupt.
double ReadAmount(const char* key) {
  // A missing key gives 0, which passes the check below without a warning; a stored -3 or infinity
  // is logged and read as 0.
  const float stored = engine::SettingsStore::Current().GetFloat(key, 0.0f);
  if (std::isfinite(stored) && stored >= 0.0f) return stored;
  engine::Log::WarningF("{0}: stored {1} is not a valid amount; reading it as 0", key, stored);
  return 0.0;
}

// Both -1 (never chosen) and 255 (saved as none) mean none; so does any number the enum lacks.
template <GameEnum E>
E ReadChoice(const char* key) {
  const int stored = engine::SettingsStore::Current().GetInt(key, -1);
  const E none = static_cast<E>(ProfileMe::kNone);
  if (stored == -1 || stored == ProfileMe::kNone) return none;
  // Only numbers the enum knows are cast, so a stale or damaged choice cannot reach the callers.
  if (const auto value = EnumTraits<E>::FromNumber(stored)) return *value;
  engine::Log::WarningF("{0}: stored {1} is no {2}; reading it as none", key, stored,
                        EnumTraits<E>::TypeName());
  return none;
}

}  // namespace

ProfileMe::ProfileMe() { Load(); }

void ProfileMe::Load() {
  const engine::SettingsStore& store = engine::SettingsStore::Current();
  GarbageRemove = store.GetInt(P::GarbageRemove, 0);
  ChestOpened = store.GetInt(P::ChestOpened, 0);
  JobDone = store.GetInt(P::JobDone, 0);
  DistanceMove = ReadAmount(P::DistanceMove);
  time = ReadAmount(P::Time);
  flagTypeUsing = ReadChoice<FlagType>(P::FlagType);
  zodiacTypeUsing = ReadChoice<ZodiacType>(P::ZodiacType);
}

// Sets values without flushing, so the caller must flush afterwards.
void ProfileMe::Save() const {
  engine::SettingsStore& store = engine::SettingsStore::Current();
  store.SetInt(P::GarbageRemove, GarbageRemove);
  store.SetInt(P::ChestOpened, ChestOpened);
  // Narrowing rounds large totals: 16777217 is stored as 16777216.
  store.SetFloat(P::DistanceMove, static_cast<float>(DistanceMove));
  store.SetInt(P::JobDone, JobDone);
  store.SetFloat(P::Time, static_cast<float>(time));
  store.SetInt(P::FlagType, static_cast<int>(flagTypeUsing));
  store.SetInt(P::ZodiacType, static_cast<int>(zodiacTypeUsing));
}

// At the int maximum the count stays there.
void ProfileMe::IncreaseGarbage() { GarbageRemove = SaturatingMath::Add(GarbageRemove, 1); }

void ProfileMe::IncreaseChest() { ChestOpened = SaturatingMath::Add(ChestOpened, 1); }

void ProfileMe::IncreaseJobDone() { JobDone = SaturatingMath::Add(JobDone, 1); }

void ProfileMe::IncreaseDistance(double a) { DistanceMove += a; }
