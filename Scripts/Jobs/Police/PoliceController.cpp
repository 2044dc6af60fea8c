/*
 * Maps each PoliceMissonType to its scene place and passes the idle panel's pause on to the
 * robbers. PlaceOf does the range check that GetMissionPosition builds on.
 */
#include "Scripts/Jobs/Police/PoliceController.h"

#include "Scripts/Jobs/Police/PoliceMissionManager.h"
#include "Scripts/Jobs/Police/Thief.h"

PoliceController::PoliceController() = default;
PoliceController::PoliceController(const PoliceController& other) = default;
PoliceController::~PoliceController() = default;

const PoliceController::Place* PoliceController::PlaceOf(PoliceMissonType location) const {
  const long long index = EnumTraits<PoliceMissonType>::ToNumber(location);
  // With N places, values 0 to N-1 pass; -1 and N give null.
  if (index < 0 || index >= static_cast<long long>(places.size())) return nullptr;
  return &places[static_cast<std::size_t>(index)];
}

engine::Transform* PoliceController::GetMissionPosition(PoliceMissonType location) const {
  const Place* place = PlaceOf(location);
  return place ? place->target.Get() : nullptr;
}

void PoliceController::NotifyThievesIdlePanelState(bool isVisible) {
  const PoliceMissionManager* missions = policeMissionManager.Get();
  if (!missions) return;
  // This walks the manager's own list, so SetAttackPaused must not add or remove robbers.
  for (const engine::Handle<Thief>& thief : missions->GetActiveThieves())
    if (thief) thief->SetAttackPaused(isVisible);
}
