/*
 * Drives the police mission cycle from job selection to payment. Selecting the job starts a
 * mission, which picks a table row, finds its place and spawns robbers there. Update then counts
 * down and ends the mission as failed or complete, and both endings schedule the next through
 * DelayNewMission. isPoliceJobActive_ says the job is selected and isMissionActive_ that a mission
 * is running; Update needs both. Robbers report their own deaths through OnThiefDestroyed, so an
 * empty activeThieves_ during a mission means success.
 */
#include "Scripts/Jobs/Police/PoliceMissionManager.h"

#include <cmath>
#include <limits>
#include <memory>

#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/TableLookup.h"
#include "Scripts/Event/JobCompletionEvent.h"
#include "Scripts/Event/JobEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Jobs/Police/PoliceController.h"
#include "Scripts/Jobs/Police/PoliceMissionData.h"
#include "Scripts/Jobs/Police/Thief.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/routines/Waits.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

namespace {
ObjectPool* Pool() {
  const GameManager* game = GameManager::Instance();
  return game ? game->Pool.Get() : nullptr;
}

// Two distances the same up to rounding.
bool Ties(float a, float b) {
  const float diff = std::fabs(a - b);
  // The first test scales with size: around 10 m it allows about 0.00001 m. The second is a fixed
  // margin for values near zero, where the scaled one shrinks to nothing.
  return diff < 1e-6f * std::max(std::fabs(a), std::fabs(b)) || diff < 8 * std::numeric_limits<float>::epsilon();
}
}  // namespace

void PoliceMissionManager::Start() {
  const GameController* game = GameController::Instance();
  if (JobManager* jobs = game ? game->jobManager.Get() : nullptr)
    jobs->AddJob(JobType::Police, *this,
                 {[this](JobType next) { CancelMission(next); }, [this] { return GetCurrentMissionTarget(); }});
}

void PoliceMissionManager::OnEnable() { EventManager::Instance().AddListener(this, &PoliceMissionManager::OnJobSelected); }

void PoliceMissionManager::OnDisable() {
  EventManager::Instance().RemoveListener(this, &PoliceMissionManager::OnJobSelected);
}

void PoliceMissionManager::OnJobSelected(const JobEvent& e) {
  // The flag is set before the start because Update and DelayNewMission both check it.
  if (e.type == JobType::Police) {
    isPoliceJobActive_ = true;
    StartNewMission();
  } else if (isPoliceJobActive_) {
    CancelMission(e.type);
  }
}

// Does nothing while a mission runs, so a delay left over from an earlier mission, or a repeated
// selection, cannot spawn a second set of robbers.
void PoliceMissionManager::StartNewMission() {
  if (isMissionActive_) return;
  const GameManager* game = GameManager::Instance();
  const RawPoliceMissonDataData* table = game ? game->RawPoliceMissonData.Get() : nullptr;
  const RawPoliceMissonData* row = table ? TableLookup::Uniform(table->rawPoliceMissonDatas) : nullptr;
  const PoliceController* places = policeController.Get();
  const PoliceController::Place* place = row && places ? places->PlaceOf(row->PoliceMissonType) : nullptr;
  InGamePanel* hud = UIManager::Hud();
  // This exit schedules no retry, unlike the one below for a place where no robber could be
  // spawned.
  if (!row || !place) {
    engine::Log::Warning("PoliceMissionManager: no mission row or place; no mission starts");
    return;
  }
  currentMissionData_ = row;
  missionTimer_ = row->missionDuration;
  // Each robber needs a spawn point and a route of its own, so the scarcest decides: 5 robbers
  // wanted, 4 points and 3 routes give 3. The limit also keeps the spawnPoints index in
  // SpawnThieves within range.
  totalThievesForMission_ = std::min({row->RobberQuantity, static_cast<int>(place->spawnPoints.size()),
                                      static_cast<int>(place->routes.size())});
  SpawnThieves(place->spawnPoints, place->routes);
  // Must be tested before isMissionActive_ is set: Update would take an empty list for a completed
  // mission and pay for it.
  if (activeThieves_.empty()) {
    engine::Log::WarningF("PoliceMissionManager: no robber could be spawned at {0}; the next mission is scheduled",
                          EnumName(row->PoliceMissonType));
    if (hud) hud->HideMissionInfo();
    StartRoutine(DelayNewMission());
    return;
  }
  isMissionActive_ = true;
  if (hud) {
    hud->ShowMissionInfo(std::make_shared<PoliceMissionData>(*row, totalThievesForMission_, JobType::Police));
    hud->UpdateMissionProgress(0);
  }
  currentMissionTarget_ = place->target;
  engine::Log::InfoF("PoliceMissionManager: mission at {0}, {1} robbers, {2} s", EnumName(row->PoliceMissonType),
                     totalThievesForMission_, row->missionDuration);
}

// Gives each robber the free route whose first waypoint lies nearest its spawn point, then takes
// that route out of the choice. A null point, a failed pool request or a lack of usable routes
// skips that robber and goes on with the next.
void PoliceMissionManager::SpawnThieves(const std::vector<engine::Handle<engine::Transform>>& spawnPoints,
                                        const std::vector<engine::Handle<Route>>& routes) {
  ObjectPool* pool = Pool();
  if (totalThievesForMission_ <= 0 || !pool) return;
  std::vector<Route*> free;
  for (const engine::Handle<Route>& route : routes)
    if (route) free.push_back(route.Get());
  for (int i = 0; i < totalThievesForMission_ && !free.empty(); ++i) {
    const engine::Transform* point = spawnPoints[static_cast<std::size_t>(i)].Get();
    if (!point) continue;
    Thief* thief = pool->InstantiateThief(point->position(), engine::Quaternion::Identity());
    if (!thief) continue;
    std::vector<std::size_t> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t r = 0; r < free.size(); ++r) {
      if (!free[r]->HasWaypoints() || !free[r]->waypoints[0]) continue;
      const float d = engine::Vector3::Distance(free[r]->waypoints[0]->position(), point->position());
      // Ties are tested first, so a distance smaller only by rounding joins the list instead of
      // replacing it. Distances 5, 3, 3 give the lists {0}, {1}, {1, 2}, and one of the last two
      // is drawn at random.
      if (!nearest.empty() && Ties(d, best)) {
        nearest.push_back(r);
      } else if (d < best) {
        best = d;
        nearest = {r};
      }
    }
    // No free route has a usable first waypoint, so the robber goes back to the pool before it
    // enters activeThieves_.
    if (nearest.empty()) {
      pool->DestroyThief(thief);
      continue;
    }
    const std::size_t pick = nearest[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(nearest.size())))];
    Route* route = free[pick];
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
    activeThieves_.emplace_back(thief);
    // SetInfo must come first: it creates the behaviour that the routine started by SetAIType
    // switches into a state.
    thief->SetInfo();
    thief->SetAIType(AIType::Moving, route);
  }
}

void PoliceMissionManager::Update() {
  if (!isMissionActive_ || !isPoliceJobActive_) return;
  missionTimer_ -= engine::Time::deltaTime();
  if (InGamePanel* hud = UIManager::Hud()) hud->UpdateMissionTime(missionTimer_);
  UpdateArrival();
  // Time is checked first, so a mission whose last robber falls as the timer reaches zero still
  // fails.
  if (missionTimer_ <= 0.0f)
    FailMission();
  else if (activeThieves_.empty())
    CompleteMission();
}

// Turns the guide line off once the player is within 2 m of the target. Clearing the target makes
// later calls return early and GetCurrentMissionTarget give null.
void PoliceMissionManager::UpdateArrival() {
  const engine::Transform* target = currentMissionTarget_.Get();
  const Player* player = GameController::Avatar();
  engine::GameObject* line = player && player->scrollArrow ? player->scrollArrow->gameObject() : nullptr;
  if (!target || !line || !line->activeSelf()) return;
  if (engine::Vector3::Distance(player->transform()->position(), target->position()) > MissionArrivalThreshold) return;
  line->SetActive(false);
  currentMissionTarget_ = nullptr;
}

void PoliceMissionManager::FailMission() {
  currentMissionTarget_ = nullptr;
  // Cleared before the robbers go and the delay starts, since StartNewMission refuses to run while
  // it is set.
  isMissionActive_ = false;
  if (InGamePanel* hud = UIManager::Hud()) hud->HideMissionInfo();
  ClearThieves();
  engine::Log::Info("PoliceMissionManager: time is up; the mission failed");
  StartRoutine(DelayNewMission());
}

void PoliceMissionManager::CompleteMission() {
  InGamePanel* hud = UIManager::Hud();
  if (hud) hud->ExitGunState();
  currentMissionTarget_ = nullptr;
  // The mission is already marked as over when the completion event is raised, so listeners that
  // ask see no active mission.
  isMissionActive_ = false;
  if (currentMissionData_)
    EventManager::Instance().Raise(
        JobCompletionEvent{JobType::Police, currentMissionData_->Salary, currentMissionData_->JobExp});
  if (hud) hud->HideMissionInfo();
  ClearThieves();
  StartRoutine(DelayNewMission());
}

// Ends the job as well as the mission and schedules nothing. A delay still waiting finds
// isPoliceJobActive_ false when it wakes, unless the job was selected again meanwhile.
void PoliceMissionManager::CancelMission(JobType newJobType) {
  if (!isPoliceJobActive_) return;  // the board and this manager both hear a switch: the second is a no-op
  isMissionActive_ = false;
  isPoliceJobActive_ = false;
  missionTimer_ = 0.0f;
  currentMissionTarget_ = nullptr;
  ClearThieves();
  // For these three job types the mission box stays up; a switch to another type hides it.
  const bool ownBox = newJobType == JobType::Police || newJobType == JobType::Driver || newJobType == JobType::Dancer;
  if (InGamePanel* hud = UIManager::Hud(); hud && !ownBox) hud->HideMissionInfo();
}

// Called from Thief::Die. It only updates the list and the count; the next Update sees the empty
// list and completes the mission. With a total of 3 and 2 robbers left, progress shows 1.
void PoliceMissionManager::OnThiefDestroyed(Thief* thief) {
  const auto found = std::find(activeThieves_.begin(), activeThieves_.end(), thief);
  if (found == activeThieves_.end()) return;
  activeThieves_.erase(found);
  if (InGamePanel* hud = UIManager::Hud())
    hud->UpdateMissionProgress(totalThievesForMission_ - static_cast<int>(activeThieves_.size()));
}

// Returns only robbers still listed. One that has died left the list in OnThiefDestroyed and
// returns itself to the pool after its own delay.
void PoliceMissionManager::ClearThieves() {
  ObjectPool* pool = Pool();
  for (const engine::Handle<Thief>& thief : activeThieves_)
    if (thief && pool) pool->DestroyThief(thief.Get());
  activeThieves_.clear();
}

engine::Routine PoliceMissionManager::DelayNewMission() {
  co_await engine::WaitForSeconds(engine::Random::Range(kNextMissionMin, kNextMissionMax));
  // The job may have been dropped during the wait, so the flag is read again here.
  if (isPoliceJobActive_) StartNewMission();
}
