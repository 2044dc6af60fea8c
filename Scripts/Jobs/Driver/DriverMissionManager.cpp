/*
 * Runs taxi rides as a small state machine driven from three sides: job events switch it on and
 * off, Update counts down the time limit, and trigger events move a ride from pickup to drop-off.
 * Two routines wait out the customer's walks, and their handles tell the other methods which walk
 * is under way. Completion, failure and cancel all pass through EndMission, which stops those
 * waits and clears the markers. The first two then schedule the next ride, while a cancel also
 * gives back the cars.
 */
#include "Scripts/Jobs/Driver/DriverMissionManager.h"

#include <cmath>

#include <fmt/format.h>

#include "Scripts/Car/PlayerCarSpawner.h"
#include "Scripts/Data/TableLookup.h"
#include "Scripts/Event/JobCompletionEvent.h"
#include "Scripts/Event/JobEvent.h"
#include "Scripts/Event/OnPlayerEnteredTrigger.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Player/Player.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/random/Random.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"

namespace {
using engine::Vector3;
using ZorvGame::Core::Runtime::EventManager::EventManager;

// The effects lie flat on the ground.
const engine::Quaternion kFlat = engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f);

ObjectPool* Pool() {
  GameManager* game = GameManager::Instance();
  return game ? game->Pool.Get() : nullptr;
}

// Gives the nearest mesh position found within reach, or the point itself, unchanged, when there
// is none; callers can't tell the two apart.
Vector3 OnMesh(Vector3 point, float reach) {
  engine::NavMeshHit hit;
  return engine::NavMesh::SamplePosition(point, hit, reach) ? hit.position : point;
}

// Hundredths, with no "-0.00".
float Shown(float value) { return std::round(value * 100.0f) / 100.0f + 0.0f; }
// A coordinate of -0.004 rounds to -0, and the zero added in Shown turns that into plain 0, so it
// prints as 0.00.
std::string Text(Vector3 v) { return fmt::format("({0:.2f}, {1:.2f}, {2:.2f})", Shown(v.x), Shown(v.y), Shown(v.z)); }

// Scripts find the markers by name: each is named after its template, as a car is.
engine::ParticleSystem* Named(engine::ParticleSystem* effect, const char* name) {
  // A null effect passes straight through, which leaves the marker's handle empty.
  if (effect) effect->gameObject()->SetName(name);
  return effect;
}

engine::Transform* PointOf(const engine::Handle<engine::GameObject>& point) {
  engine::GameObject* object = point.Get();
  return object ? object->transform() : nullptr;
}
}  // namespace

// Falls back to a temporary manager just to read the member's default, so the number is written in
// one place, the header.
float DriverMissionManager::CarButtonThreshold() {
  const GameController* controller = GameController::Instance();
  const DriverMissionManager* manager = controller ? controller->driverMissonManager.Get() : nullptr;
  return manager ? manager->CarButtonDistanceThreshold : DriverMissionManager().CarButtonDistanceThreshold;
}

void DriverMissionManager::OnEnable() {
  EventManager& events = EventManager::Instance();
  events.AddListener(this, &DriverMissionManager::OnJobSelected);
  events.AddListener(this, &DriverMissionManager::OnPlayerEnter);
}

void DriverMissionManager::OnDisable() {
  EventManager& events = EventManager::Instance();
  events.RemoveListener(this, &DriverMissionManager::OnJobSelected);
  events.RemoveListener(this, &DriverMissionManager::OnPlayerEnter);
}

void DriverMissionManager::Start() {
  GameController* controller = GameController::Instance();
  JobManager* jobs = controller ? controller->jobManager.Get() : nullptr;
  if (!jobs) return;  // a town without the board has no job switch to join
  // The board gets two callbacks: one ends this job when another is chosen, the other tells where
  // the current ride leads.
  jobs->AddJob(JobType::Driver, *this,
               {[this](JobType next) { CancelMission(next); }, [this] { return CurrentTarget(); }});
}

Player* DriverMissionManager::player() const {
  const GameController* controller = GameController::Instance();
  return controller ? controller->player.Get() : nullptr;
}

// The player's car is tracked apart from currentSpawnedCar, the ride's car. The two handles may
// name one car or two, so cancel and car swap deal with both.
Car* DriverMissionManager::PlayersCar() const {
  const Player* avatar = player();
  return avatar ? avatar->currentCar.Get() : nullptr;
}

engine::Transform* DriverMissionManager::CurrentTarget() const {
  if (!isMissionActive) return nullptr;
  return PointOf(isCustomerBoarded ? currentRoutePair.destinationPoint : currentRoutePair.pickupPoint);
}

// Choosing the taxi job again during a ride changes nothing, since StartNewMission returns while
// one is active. Another job's event matters only while this one is on.
void DriverMissionManager::OnJobSelected(const JobEvent& e) {
  if (e.type == JobType::Driver) {
    isDriverJobActive = true;
    StartNewMission();
  } else if (isDriverJobActive) {
    CancelMission(e.type);
  }
}

// Order matters here: the route and its row come first, then the car, and only then the customer,
// box and marker, so a ride that can't start has nothing of those to take back.
void DriverMissionManager::StartNewMission() {
  if (isMissionActive) return;
  if (!PickMission()) return NoMission();
  isMissionActive = true;
  isCompletingMission = false;
  isCustomerBoarded = false;
  missionTimer = missionDuration = currentMissionData->missionDuration;
  // The view keeps a reference to the table row, not a copy, so the row must outlive it.
  missionData_ = std::make_shared<DriverMissionData>(*currentMissionData, JobType::Driver, false);
  // The ride is already marked active at this point, so a failed car has to take the mark back;
  // otherwise Update would count down a ride that never began.
  if (!PrepareCar()) {
    isMissionActive = false;
    return NoMission();
  }
  PlaceCustomer();
  if (InGamePanel* hud = UIManager::Hud()) hud->ShowMissionInfo(missionData_);
  ClearEffects();
  if (ObjectPool* pool = Pool())
    if (engine::Transform* pickup = PointOf(currentRoutePair.pickupPoint))
      pickupEffect = Named(pool->InstantiateEffectPickUP(pickup->position(), kFlat), kPickupMarker);
  PointCarLine();
}

// Draws a route pair first, then one of the table rows carrying its route id, so a route with
// several rows can pay and last differently from ride to ride. On failure currentRoutePair may
// already have changed, which does no harm because CurrentTarget ignores it while no ride is
// active.
bool DriverMissionManager::PickMission() {
  const DriverMissionController* routes = driverController.Get();
  if (!routes || routes->RoutePairs.empty()) {
    engine::Log::Warning("DriverMissionManager: no route pairs; no ride starts");
    return false;
  }
  const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(routes->RoutePairs.size())));
  currentRoutePair = routes->RoutePairs[pick];
  const GameManager* game = GameManager::Instance();
  const RawDriverMissonDataData* table = game ? game->RawDriverMissonData.Get() : nullptr;
  // Cleared before the lookup so that a row from the previous ride can't pass for a match.
  currentMissionData = nullptr;
  if (table) {
    const int id = currentRoutePair.routeId;
    const auto rows =
        TableLookup::All(table->rawDriverMissonDatas, [id](const RawDriverMissonData& row) { return row.id == id; });
    if (!rows.empty())
      currentMissionData = rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
  }
  if (!currentMissionData) {
    engine::Log::WarningF("DriverMissionManager: no taxi row for route {0}; no ride starts", currentRoutePair.routeId);
    return false;
  }
  return true;
}

// Nothing runs and nothing is scheduled: the box the board showed goes.
void DriverMissionManager::NoMission() {
  if (InGamePanel* hud = UIManager::Hud()) hud->HideMissionInfo();
}

// A player already sitting in a car keeps it for the new ride. Otherwise the last ride's car goes
// back to the pool and a new one is taken near the player; false means no car could be had.
bool DriverMissionManager::PrepareCar() {
  Car* own = PlayersCar();
  if (own && own->isJoin) {
    currentSpawnedCar = own;
    engine::Log::Info("Keeping current car for new mission, no new spawn needed");
    if (InGamePanel* hud = UIManager::Hud()) hud->ShowCarBtn();
    return true;
  }
  // An inactive car counts as already given back and is not returned a second time.
  if (Car* previous = currentSpawnedCar.Get(); previous && previous->gameObject()->activeInHierarchy())
    previous->ReturnToPool();
  currentSpawnedCar = nullptr;
  Car* car = SpawnCar();
  if (!car) return false;
  currentSpawnedCar = car;
  if (engine::Behaviour* outline = car->outline.Get()) outline->SetEnabled(true);
  if (InGamePanel* hud = UIManager::Hud()) hud->ShowCarBtn();
  engine::Log::InfoF("Spawned new car at {0} for new mission", Text(car->transform()->position()));
  return true;
}

// Tries the car chosen in the profile if it is unlocked, and the fallback car if it is not or if
// the pool has none of it. When the first try was already for the fallback, there is no second
// one.
Car* DriverMissionManager::SpawnCar() {
  ObjectPool* pool = Pool();
  Player* avatar = player();
  if (!pool || !avatar) {
    engine::Log::Warning("DriverMissionManager: no pool or player; no car for the ride");
    return nullptr;
  }
  const GameManager* game = GameManager::Instance();
  const PlayerProfile* profile = game ? game->PlayerProfile.get() : nullptr;
  const Cars type = profile && profile->GetCarUnlock(profile->CarType) ? profile->CarType : kFallbackCar;
  const engine::GameObject* spot = avatar->CarSpawnPos.Get();
  // Without a spawn spot the player's own position serves; either is moved onto the mesh if some
  // lies within 5 metres.
  const Vector3 at = OnMesh((spot ? spot->transform() : avatar->transform())->position(), kCarSnap);
  if (Car* car = PlayerCarSpawner::Take(*pool, type, at, engine::Quaternion::Identity())) return car;
  if (type != kFallbackCar) {
    engine::Log::WarningF("DriverMissionManager: no {0} in the pool; the ride takes a {1}", EnumName(type),
                          EnumName(kFallbackCar));
    if (Car* car = PlayerCarSpawner::Take(*pool, kFallbackCar, at, engine::Quaternion::Identity())) return car;
  }
  engine::Log::WarningF("DriverMissionManager: no {0} in the pool; no ride starts", EnumName(kFallbackCar));
  return nullptr;
}

void DriverMissionManager::PlaceCustomer() {
  ObjectPool* pool = Pool();
  const engine::Transform* pickup = PointOf(currentRoutePair.pickupPoint);
  if (!pool || !pickup) return;
  BotCustomer* customer =
      pool->InstantiateBotDriver(OnMesh(pickup->position(), kCustomerSnap), engine::Quaternion::Identity());
  // Stored before the null check, so a failed spawn also clears the handle of an earlier customer.
  activeCustomer = customer;
  if (!customer) return;  // the ride runs without a customer and runs out of time
  // Brings the agent to the place where the body now stands, before any walk is asked of it.
  if (engine::NavMeshAgent* agent = customer->navAgent.Get()) agent->Warp(customer->transform()->position());
  customer->SetInfo();
  customer->ChangeState(AiState::Idle);
}

// The remaining time is shown before it is tested: with 0.01 s left and a frame of 0.02 s, the box
// gets -0.01 and the ride fails in that same frame. The return then skips the car button, as the
// ride is over.
void DriverMissionManager::Update() {
  if (!isMissionActive || !isDriverJobActive) return;
  missionTimer -= engine::Time::deltaTime();
  InGamePanel* hud = UIManager::Hud();
  if (hud) hud->UpdateMissionTime(missionTimer);
  if (missionTimer <= 0.0f) return FailMission();
  UpdateCarButton();
}

// The button needs both the player's car and its reach entry. With the default threshold of 1
// metre it shows at 0.8 m and hides at 1.2 m, unless the player is sitting in the car, when
// distance no longer counts.
void DriverMissionManager::UpdateCarButton() {
  InGamePanel* hud = UIManager::Hud();
  Player* avatar = player();
  Car* car = PlayersCar();
  const ::PlayerCar* reach = avatar ? avatar->playerCar.Get() : nullptr;
  if (!car || !reach || !reach->currentCar) {
    if (hud) hud->HideCarBtn();
    return;
  }
  const float distance = Vector3::Distance(avatar->transform()->position(), car->transform()->position());
  if (hud) {
    if (distance <= CarButtonDistanceThreshold || car->isJoin) hud->ShowCarBtn();
    else hud->HideCarBtn();
  }
  // Repeated every frame of a ride, so the line follows a change of target and disappears when the
  // player gets out.
  car->ShowGuideLine(car->isJoin ? CurrentTarget() : nullptr);
}

void DriverMissionManager::PointCarLine() {
  Car* car = PlayersCar();
  if (car && car->isJoin) car->ShowGuideLine(CurrentTarget());
}

// Both ends of the ride arrive here, and the ride's state decides whether a trigger counts. A
// second entry at the destination is ignored while dropOff_ is set, so one ride can't start two
// drop-offs.
void DriverMissionManager::OnPlayerEnter(const OnPlayerEnteredTrigger& e) {
  const Player* avatar = player();
  const ::PlayerCar* reach = avatar ? avatar->playerCar.Get() : nullptr;
  if (!isMissionActive || !isDriverJobActive || !reach || !reach->currentCar) return;
  if (e.MissionTriggerType == MissionTriggerType::Pickup && !isCustomerBoarded) CustomerBoardCar();
  // Only once the customer sits in the car: a drop-off during the boarding walk would leave it behind.
  else if (e.MissionTriggerType == MissionTriggerType::Destination && IsCustomerInCar() && !dropOff_)
    dropOff_ = StartRoutine(CompleteMissionWithCustomer());
}

void DriverMissionManager::CustomerBoardCar() {
  BotCustomer* customer = activeCustomer.Get();
  if (!customer || isCustomerBoarded) return;
  if (ObjectPool* pool = Pool()) pool->DestroyEffectPickUp(pickupEffect.Get());
  pickupEffect = nullptr;
  // Set as the walk to the car begins, not as it ends. From here CurrentTarget gives the
  // destination, while IsCustomerInCar stays false until boarding_ is emptied.
  isCustomerBoarded = true;
  if (missionData_) missionData_->UpdateCustomerBoarded(true);
  if (const Car* car = PlayersCar()) customer->WalkTo(OnMesh(car->transform()->position(), kCarSnap));
  boarding_ = StartRoutine(WaitForBoarding());
}

engine::Routine DriverMissionManager::WaitForBoarding() {
  // A customer off the mesh cannot walk: it gets in at once rather than keep the ride waiting.
  co_await engine::WaitUntil([this] {
    // With no customer this stays false and the wait goes on until the ride ends. The code after
    // the wait can therefore use the customer without a check.
    const BotCustomer* customer = activeCustomer.Get();
    const engine::NavMeshAgent* agent = customer ? customer->navAgent.Get() : nullptr;
    return customer && (!agent || !agent->isOnNavMesh() || customer->HasArrived(kBoardDistance));
  });
  // Emptying the handle makes IsCustomerInCar true, which opens the way for the drop-off, and
  // keeps StopWaits from stopping a routine that has finished waiting.
  boarding_.reset();
  BotCustomer* customer = activeCustomer.Get();
  if (::PlayerAnimator* animator = customer->Animator.Get()) animator->Moving(false);
  // Hidden rather than given back to the pool, because the drop-off brings out this same customer.
  customer->gameObject()->SetActive(false);
  ClearEffects();
  if (ObjectPool* pool = Pool())
    if (engine::Transform* destination = PointOf(currentRoutePair.destinationPoint))
      destinationEffect = Named(pool->InstantiateEffectDestination(destination->position(), kFlat), kDestinationMarker);
  PointCarLine();
  // The count is still 0, but the mission data now answers with the transport line instead of the
  // pickup line.
  if (InGamePanel* hud = UIManager::Hud()) hud->UpdateMissionProgress(0);
}

// Puts the customer out beside the car, lets it walk to the destination point, then cheers,
// returns it to the pool and completes the ride. Without a car the customer is not brought out,
// but the steps after the wait still run.
engine::Routine DriverMissionManager::CompleteMissionWithCustomer() {
  isCompletingMission = true;
  if (ObjectPool* pool = Pool()) pool->DestroyEffectDestination(destinationEffect.Get());
  destinationEffect = nullptr;
  BotCustomer* customer = activeCustomer.Get();
  const Car* car = PlayersCar();
  if (customer && car) {
    const engine::Transform& body = *car->transform();
    // Two metres along the car's right side: a car at (10, 0, 4) whose right is (1, 0, 0) gives
    // (12, 0, 4), which is then moved onto the mesh.
    const Vector3 beside = OnMesh(body.position() + body.right() * kDropOffSide, kCarSnap);
    // Moved while still hidden, so it doesn't appear for a moment where it got in; the warp then
    // brings the agent to the same spot.
    customer->transform()->SetPosition(beside);
    customer->gameObject()->SetActive(true);
    if (engine::NavMeshAgent* agent = customer->navAgent.Get()) agent->Warp(beside);
    if (const engine::Transform* destination = PointOf(currentRoutePair.destinationPoint))
      customer->WalkTo(OnMesh(destination->position(), kCarSnap));
  }
  // Unlike the boarding wait, this one also ends when the customer is gone, so the ride is still
  // completed and paid.
  co_await engine::WaitUntil([this] {
    const BotCustomer* walker = activeCustomer.Get();
    const engine::NavMeshAgent* agent = walker ? walker->navAgent.Get() : nullptr;
    return !walker || !agent || !agent->isOnNavMesh() || walker->HasArrived(kArriveDistance);
  });
  // Must come before CompleteMission: that reaches StopWaits, which would otherwise stop the very
  // routine making the call.
  dropOff_.reset();
  if (BotCustomer* arrived = activeCustomer.Get()) {
    arrived->ChangeState(AiState::Idle);
    if (!arrived->fxHappy.empty()) {
      const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arrived->fxHappy.size())));
      if (engine::GameObject* cheer = arrived->fxHappy[pick].Get()) {
        cheer->SetActive(true);
        // A delayed call hides the cheer after 1.5 seconds, so the ride's end need not wait for
        // it.
        engine::Tweens::DelayedCall(
            kCheerTime, [cheer] { cheer->SetActive(false); }, false)
            ->SetTarget(cheer);
      }
    }
    if (ObjectPool* pool = Pool()) pool->DestroyBotDriver(arrived);
    activeCustomer = nullptr;
  }
  if (InGamePanel* hud = UIManager::Hud()) hud->UpdateMissionProgress(1);
  CompleteMission();
}

// The car stays out after a completed ride, and the next PrepareCar decides whether to keep it.
// Without a table row the event still goes out, with zero pay and experience.
void DriverMissionManager::CompleteMission() {
  EndMission();
  isCompletingMission = false;
  if (Car* car = currentSpawnedCar.Get()) car->ShowGuideLine(nullptr);
  if (InGamePanel* hud = UIManager::Hud()) hud->HideMissionInfo();
  const RawDriverMissonData* row = currentMissionData;
  EventManager::Instance().Raise(JobCompletionEvent(JobType::Driver, row ? row->Salary : 0, row ? row->JobExp : 0));
  // Comes after the event. Should a listener end the job in response, DelayNewMission finds the
  // flag down when it wakes.
  ScheduleNextMission();
}

// No completion event is raised, so a ride that ran out of time pays nothing. The customer goes
// back to the pool here, but the job stays on and the car stays out.
void DriverMissionManager::FailMission() {
  EndMission();
  isCompletingMission = false;
  if (Car* car = currentSpawnedCar.Get()) car->ShowGuideLine(nullptr);
  if (InGamePanel* hud = UIManager::Hud()) hud->HideMissionInfo();
  ClearCustomer();
  ScheduleNextMission();
}

// The part common to all endings. It leaves the customer, the boarded flag and the car alone,
// since each ending treats those in its own way.
void DriverMissionManager::EndMission() {
  isMissionActive = false;
  StopWaits();
  ClearEffects();
}

void DriverMissionManager::StopWaits() {
  // The exchange empties the member before StopRoutine runs, so the handle can't be stopped twice.
  if (boarding_) StopRoutine(*std::exchange(boarding_, std::nullopt));
  if (dropOff_) StopRoutine(*std::exchange(dropOff_, std::nullopt));
}

void DriverMissionManager::ScheduleNextMission() { StartRoutine(DelayNewMission()); }

engine::Routine DriverMissionManager::DelayNewMission() {
  co_await engine::WaitForSeconds(engine::Random::Range(kMinNextDelay, kMaxNextDelay));
  // A cancel doesn't stop this delay, so the job is checked on waking. If it was switched off and
  // on again meanwhile and a ride is running, StartNewMission simply returns.
  if (isDriverJobActive) StartNewMission();
}

// Can be called with one, both or neither marker out. The handles are emptied even without a pool,
// so a later ride doesn't hold on to old markers.
void DriverMissionManager::ClearEffects() {
  ObjectPool* pool = Pool();
  if (pool && pickupEffect) pool->DestroyEffectPickUp(pickupEffect.Get());
  if (pool && destinationEffect) pool->DestroyEffectDestination(destinationEffect.Get());
  pickupEffect = nullptr;
  destinationEffect = nullptr;
}

void DriverMissionManager::ClearCustomer() {
  if (BotCustomer* customer = activeCustomer.Get())
    if (ObjectPool* pool = Pool()) pool->DestroyBotDriver(customer);
  activeCustomer = nullptr;
  isCustomerBoarded = false;
  // The mission data holds its own copy of the flag, so both have to be reset together.
  if (missionData_) missionData_->UpdateCustomerBoarded(false);
}

// A cancel of a job that is not on (the board's switch and this manager's own listener both call it) does nothing.
void DriverMissionManager::CancelMission(JobType newJobType) {
  if (!isDriverJobActive) return;
  // Lowered before anything else is undone, so a second cancel returns at the top and a pending
  // delay starts no ride.
  isDriverJobActive = false;
  EndMission();
  isCompletingMission = false;
  missionTimer = 0.0f;
  if (Car* car = currentSpawnedCar.Get()) car->ShowGuideLine(nullptr);
  ClearCustomer();
  InGamePanel* hud = UIManager::Hud();
  if (hud) {
    hud->HideCarBtn();
    // For these three jobs the box is left as it is; for the others it is hidden.
    if (newJobType != JobType::Police && newJobType != JobType::Driver && newJobType != JobType::Dancer)
      hud->HideMissionInfo();
  }
  Car* spawned = currentSpawnedCar.Get();
  if (spawned && spawned->gameObject()->activeInHierarchy()) spawned->ReturnToPool();
  else engine::Log::Warning("DriverMissionManager: the ride's car is already gone; nothing returned");
  currentSpawnedCar = nullptr;
  // This may be the same car that was just handled as the ride's, so it gets its own check for
  // being active.
  Car* own = PlayersCar();
  if (own && own->gameObject()->activeInHierarchy()) own->ReturnToPool();
  else engine::Log::Warning("DriverMissionManager: the player's car is already gone; nothing returned");
  if (Player* avatar = player()) {
    // Both references go, the player's car and the controller in its reach, so that neither points
    // to a car that was given back.
    avatar->currentCar = nullptr;
    if (::PlayerCar* reach = avatar->playerCar.Get()) reach->currentCar = nullptr;
  }
}

// Makes the new car both the player's and the ride's, giving back whichever cars it replaces. The
// old car is read before currentCar is overwritten, and the new one is never returned even if it
// is already in use.
void DriverMissionManager::UpdateCarForMission(Car* newCar) {
  Player* avatar = player();
  if (!avatar || !newCar) return;
  if (Car* old = PlayersCar(); old && old != newCar) old->ReturnToPool();
  // The shop has made the new car the player's already; the ride's old car must not stay behind.
  if (Car* ride = currentSpawnedCar.Get(); ride && ride != newCar && ride->gameObject()->activeInHierarchy())
    ride->ReturnToPool();
  avatar->currentCar = newCar;
  // MissionTrigger compares against this controller; left on the old car, the new one would not be
  // accepted at the pickup or the destination.
  if (::PlayerCar* reach = avatar->playerCar.Get()) reach->currentCar = newCar->carController;
  currentSpawnedCar = newCar;
  PointCarLine();
  BotCustomer* customer = activeCustomer.Get();
  // A customer on foot is sent to where the new car stands. One already seated is inactive and
  // needs no path.
  if (isCustomerBoarded && customer && customer->gameObject()->activeInHierarchy()) {
    engine::NavMeshAgent* agent = customer->navAgent.Get();
    if (agent && agent->isOnNavMesh()) agent->SetDestination(OnMesh(newCar->transform()->position(), kCarSnap));
  }
}
