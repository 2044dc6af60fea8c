/*
 * Runs the dance job from offer to payout. Selecting the job draws a mission row and a song with a
 * chart, lights a stage marker and places a crowd there. Until TakeJob the countdown is the row's
 * time limit; after it, the song's length, while the Playback routine spawns notes from the chart
 * and UpdateScore gathers points. EndMission pays if the score suffices, clears up and schedules
 * the next mission; CancelMission clears up without paying. The flags isMissionActive and
 * isDanceJobActive, together with playback_, tell these phases apart.
 */
#include "Scripts/Jobs/Dancer/DancerMissionManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Scripts/CamController/CameraController.h"
#include "Scripts/Event/DanceJobEndedEvent.h"
#include "Scripts/Event/DanceJobStartedEvent.h"
#include "Scripts/Event/JobCompletionEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Jobs/Dancer/NoteObject.h"
#include "Scripts/Player/Player.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/routines/Waits.h"
#include "jobs/board/JobManager.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

namespace {

InGamePanel* Hud() { return UIManager::Hud(); }

void HideTakeJobButton() {
  const InGamePanel* hud = Hud();
  if (engine::GameObject* button = hud ? hud->TakeJobBtn.Get() : nullptr) button->SetActive(false);
}

// Gives for example "120 / 1000"; without a song the maximum reads 0.
std::string ScoreLine(int score, const RawDancerInfoData* song) {
  return fmt::format("{0} / {1}", score, song ? std::to_string(song->MaxScore) : "0");
}

}  // namespace

void DancerMissionManager::Start() {
  GameController* controller = GameController::Instance();
  // A reference that is already set is kept; only an empty one is filled from the game controller.
  if (!dancerController && controller) dancerController = controller->dancerMissionController;
  if (!jobManager && controller) jobManager = controller->jobManager;
  // Both callbacks capture this object, so they are valid only as long as it lives.
  if (JobManager* jobs = jobManager.Get())
    jobs->AddJob(JobType::Dancer, *this,
                 {[this](JobType next) { CancelMission(next); }, [this] { return GetCurrentMissionTarget(); }});
}

void DancerMissionManager::OnEnable() {
  usedMissionIndices.Reset();
  EventManager::Instance().AddListener(this, &DancerMissionManager::OnJobSelected);
}

void DancerMissionManager::OnDisable() {
  EventManager::Instance().RemoveListener(this, &DancerMissionManager::OnJobSelected);
  // Playback has to stop as well, or its next step could spawn notes into the cleared lanes.
  StopPlayback();
  ClearNotesAndBots();
}

void DancerMissionManager::OnJobSelected(const JobEvent& e) {
  if (e.type == JobType::Dancer) {
    isDanceJobActive = true;
    StartNewMission();
  } else if (isDanceJobActive) {
    // Other jobs' events matter only while dancing is active. The new type is passed on because it
    // decides whether the mission box stays up.
    CancelMission(e.type);
  }
}

// Reads the job board itself, which can differ from isDanceJobActive: that flag changes only when
// this class handles an event or ends a mission.
bool DancerMissionManager::DanceJobIsCurrent() const {
  const JobManager* jobs = jobManager.Get();
  return jobs && jobs->currentJob == JobType::Dancer;
}

void DancerMissionManager::Update() {
  // Between two missions the job is still active but no mission is, so the clock rests.
  if (!isMissionActive || !isDanceJobActive) return;
  missionTimer -= engine::Time::deltaTime();
  if (InGamePanel* hud = Hud()) hud->UpdateMissionTime(missionTimer);
  if (missionTimer <= 0.0f) EndMission();
}

const RawDancerMissonData* DancerMissionManager::GetRandomMissionData() {
  const RawDancerMissonDataData* table = missions.Get();
  if (!table || table->rawDancerMissonDatas.empty()) {
    engine::Log::Warning("No mission data available for DancerMissionManager");
    return nullptr;
  }
  const RawDancerMissonData* row = table->GetRandom(usedMissionIndices);
  if (!row) engine::Log::Warning("No available mission indices for DancerMissionManager");
  return row;
}

void DancerMissionManager::StartNewMission() {
  const RawDancerMissonData* row = GetRandomMissionData();
  // The song is drawn only when a row, the song table and the charts are all present; otherwise it
  // stays null and no mission starts.
  const RawDancerInfoData* song = row && songs && charts ? songs->GetRandomWithChart(*charts) : nullptr;
  if (row && !song) engine::Log::Warning("DancerMissionManager: no song has a chart; no mission starts");
  // No mission field has been touched yet, so a failed draw leaves no half-started mission behind.
  if (!row || !song) {
    if (InGamePanel* hud = Hud()) hud->HideMissionInfo();
    return;
  }
  isMissionActive = true;
  currentMissionData = row;
  currentDanceInfo = song;
  // A new mission owes nothing to the last show: a timeout never pays on its score.
  currentScore = 0;
  songTimer = 0.0f;
  noteIndex = 0;
  sortedTrackData.clear();
  missionTimer = missionDuration = row->missionDuration;
  if (InGamePanel* hud = Hud()) hud->StartDancerMission(*row, *song, JobType::Dancer);
  // The target comes before the effect and the crowd: the effect is placed at it and the
  // spectators turn to it.
  SetMissionTarget(row->DanceStage);
  engine::Log::InfoF("DancerMissionManager: mission at {0}, {1} s", EnumName(row->DanceStage), row->missionDuration);
  if (engine::Transform* target = currentMissionTarget.Get(); target && pool)
    pickupEffect = pool->InstantiateDestination(target->position(), engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
  SpawnBotDancers();
}

void DancerMissionManager::SetMissionTarget(DanceStage stage) {
  DancerMissionController* stages = dancerController.Get();
  if (!stages) return;
  // All markers go dark first, so at most one stage is lit.
  stages->DisableAllStageTransforms();
  if (!EnumTraits<DanceStage>::IsDefined(EnumTraits<DanceStage>::ToNumber(stage))) {
    engine::Log::Warning("Invalid DanceStage: " + EnumName(stage));
    return;
  }
  engine::GameObject* marker = stages->StageMarker(stage);
  if (!marker) return;  // a stage the scene did not build was said at its start
  marker->SetActive(true);
  currentMissionTarget = marker->transform();
}

void DancerMissionManager::SpawnBotDancers() {
  DancerMissionController* stages = dancerController.Get();
  if (!stages || !currentMissionData || !pool) return;
  // A copy, because used points are struck from it below while the controller's own list must stay
  // whole for later shows.
  std::vector<engine::Handle<engine::Transform>> points = stages->SpawnPoints(currentMissionData->DanceStage);
  std::erase_if(points, [](const auto& point) { return !point; });
  if (points.empty()) {
    engine::Log::WarningF("DancerMissionManager: stage {0} has no spectator points; the show has no crowd",
                          EnumName(currentMissionData->DanceStage));
    return;
  }
  // A negative quantity counts as 0, and the points cap the crowd: 8 wanted on 5 points makes 5
  // turns.
  const std::size_t count = std::min<std::size_t>(std::max(currentMissionData->botQuantity, 0), points.size());
  for (std::size_t turn = 0; turn < count; ++turn) {
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())));
    engine::Transform* point = points[pick].Get();
    BotDancer* bot = pool->InstantiateBotDancer(point->position(), point->rotation());
    if (!bot) continue;  // the point stays free
    bot->SetInfo(currentMissionTarget.Get());
    spawnedBots.emplace_back(bot);
    // Striking out the point keeps two spectators from sharing it; after the first of 5 is used,
    // the next draw is among 4.
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

bool DancerMissionManager::CanTakeJob() const {
  if (!dancePanel) {
    engine::Log::Error("JobDancePanel is null, cannot start dance mission");
    return false;
  }
  // playback_ is set while a song runs, so taking the job again during the show is refused.
  if (!isMissionActive || !isDanceJobActive || playback_ || !currentDanceInfo) {
    engine::Log::Warning("DancerMissionManager: no dance mission waits at a stage; the job is not taken");
    return false;
  }
  return true;
}

void DancerMissionManager::TakeJob() {
  if (!CanTakeJob()) return;
  // From here the clock counts the song, not the time limit: with 15 s of the limit left and a 90
  // s song, it restarts at 90.
  missionTimer = missionDuration = currentDanceInfo->trackDuration;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayDanceMusic(currentDanceInfo->MusicTrack);
  dancePanel->SetInfo(EnumName(currentDanceInfo->MusicTrack), currentDanceInfo->TrackInfo,
                      ScoreLine(0, currentDanceInfo));
  StartMission();
  ReturnPickupEffect();
  EventManager::Instance().Raise(DanceJobStartedEvent{});
}

void DancerMissionManager::StartMission() {
  JobDancePanel* panel = dancePanel.Get();
  if (!panel) {
    engine::Log::Error("JobDancePanel is null, cannot start mission");
    return;
  }
  if (!currentDanceInfo) return;  // TakeJob checked it
  panel->SetSongProgress(0.0f);
  songTimer = 0.0f;
  currentScore = 0;
  missionTimer = currentDanceInfo->trackDuration;
  sortedTrackData.clear();
  const RawDancerInfoData& song = *currentDanceInfo;
  // PlayDueRows stops at the first row that is not yet due, so GetChart has to hand the rows over
  // in time order. Without charts the list is empty and the song runs without notes.
  for (const RawTrackMusicData& row : charts ? charts->GetChart(song.MusicTrack) : std::vector<RawTrackMusicData>{}) {
    // Both edges count: for a 90 s song, rows at 0 and 90 stay, while one at 90.5 is logged and
    // left out.
    if (row.Time >= 0.0f && row.Time <= song.trackDuration) {
      sortedTrackData.push_back(row);
      continue;
    }
    engine::Log::WarningF("DancerMissionManager: note {0} of {1} at {2} s lies outside the song's {3} s; skipped",
                          row.NoteId, EnumName(song.MusicTrack), row.Time, song.trackDuration);
  }
  noteIndex = 0;
  // Any earlier routine is stopped first, so only one playback advances songTimer.
  StopPlayback();
  playback_ = StartRoutine(Playback(song.trackDuration));
}

engine::Routine DancerMissionManager::Playback(float songDuration) {
  for (;;) {
    if (songTimer >= songDuration || !isMissionActive) {
      // The routine lets go of its own handle before EndMission, whose StopPlayback would
      // otherwise stop the very routine that is calling it.
      playback_.reset();
      // Update's countdown covers the same span. Whichever finishes first clears isMissionActive,
      // so the mission ends, and can pay, only once.
      if (isMissionActive) EndMission();
      co_return;
    }
    songTimer += engine::Time::deltaTime();
    if (JobDancePanel* panel = dancePanel.Get(); panel && panel->IsVisible())
      panel->SetSongProgress(songTimer / songDuration);
    PlayDueRows();
    co_await engine::NextFrame();
  }
}

void DancerMissionManager::PlayDueRows() {
  JobDancePanel* panel = dancePanel.Get();
  // A long frame can make several rows due at once, so the loop catches up: at songTimer 2.1 with
  // rows at 1.9, 2.0 and 2.3, it plays two and leaves noteIndex on the third.
  while (noteIndex < static_cast<int>(sortedTrackData.size()) &&
         sortedTrackData[static_cast<std::size_t>(noteIndex)].Time <= songTimer) {
    const RawTrackMusicData& row = sortedTrackData[static_cast<std::size_t>(noteIndex)];
    // One row can feed several lanes, and a length of 0 or less leaves a lane empty: Left 1.5 and
    // Up 0.5 with the rest 0 spawn two notes with the same NoteId.
    const std::pair<NoteType, float> lanes[] = {
        {NoteType::Left, row.Left}, {NoteType::Right, row.Right}, {NoteType::Up, row.Up}, {NoteType::Down, row.Down}};
    for (const auto& [lane, length] : lanes) {
      if (length <= 0.0f) continue;
      // The enum's number indexes the panel's lanes, so they must be laid out in NoteType order.
      // Without a panel the null goes to SpawnNote, which logs it and spawns nothing; the row
      // still counts as played.
      engine::Transform* spawn = panel ? panel->lanes[static_cast<std::size_t>(lane)].spawn.Get() : nullptr;
      SpawnNote(spawn, length, lane, row.NoteId);
    }
    ++noteIndex;
  }
}

// Points count even while the panel is hidden; only the text depends on it being visible.
void DancerMissionManager::UpdateScore(int score) {
  currentScore += score;
  if (JobDancePanel* panel = dancePanel.Get(); panel && panel->IsVisible())
    panel->SetScoreLine(ScoreLine(currentScore, currentDanceInfo));
}

void DancerMissionManager::EndMission() {
  // Cleared before anything else, so Update and Playback already see a finished mission while the
  // events below are handled.
  isMissionActive = false;
  // If the board has moved on to another job, dancing is over; otherwise the flag stays set, as
  // DelayNewMission needs it to start the next mission.
  if (!DanceJobIsCurrent()) isDanceJobActive = false;
  StopPlayback();
  // Half the maximum is enough: with a MaxScore of 1000, 500 pays and 499 does not. The float
  // product keeps the half of odd maxima, so 25 gives 12.5 and needs 13.
  if (currentDanceInfo && currentMissionData &&
      static_cast<float>(currentDanceInfo->MaxScore) * 0.5f <= static_cast<float>(currentScore))
    EventManager::Instance().Raise(
        JobCompletionEvent{JobType::Dancer, currentMissionData->Salary, currentMissionData->JobExp});
  if (SoundManager* sound = SoundManager::Instance()) sound->StopDanceMusicAndResumeBG();
  HideStageAndScreen();
  ClearNotesAndBots();
  if (InGamePanel* hud = Hud()) hud->HideMissionInfo();
  HideTakeJobButton();
  ReleasePlayer();
  EventManager::Instance().Raise(DanceJobEndedEvent{});
  // The board is asked again here, since a listener to the events above may have changed the job.
  if (DanceJobIsCurrent()) StartRoutine(DelayNewMission());
}

// Drops the mission without the pay check, wiping score and rows so that nothing of it can be paid
// later.
void DancerMissionManager::CancelMission(JobType newJobType) {
  isMissionActive = false;
  // Choosing the dance job again works as a restart: the flag stays set and a new mission follows
  // after the usual delay.
  isDanceJobActive = newJobType == JobType::Dancer;
  songTimer = missionTimer = 0.0f;
  currentScore = 0;
  noteIndex = 0;
  sortedTrackData.clear();
  currentMissionData = nullptr;
  currentDanceInfo = nullptr;
  StopPlayback();
  if (SoundManager* sound = SoundManager::Instance()) sound->StopDanceMusicAndResumeBG();
  ClearNotesAndBots();
  HideStageAndScreen();
  HideTakeJobButton();
  const bool keepsBox = newJobType == JobType::Police || newJobType == JobType::Driver || newJobType == JobType::Dancer;
  if (InGamePanel* hud = Hud(); hud && !keepsBox) hud->HideMissionInfo();
  EventManager::Instance().Raise(DanceJobEndedEvent{});
  if (newJobType == JobType::Dancer) StartRoutine(DelayNewMission());
}

// Common to both endings. It can run when the job was never taken, so the panel is hidden only if
// it is visible.
void DancerMissionManager::HideStageAndScreen() {
  if (DancerMissionController* stages = dancerController.Get()) stages->DisableAllStageTransforms();
  currentMissionTarget = nullptr;
  if (JobDancePanel* panel = dancePanel.Get(); panel && panel->IsVisible()) panel->Hide();
  ReturnPickupEffect();
}

// Gives the player the town back: camera, HUD, movement, clock and joystick. It also runs when the
// time limit passes before the job is taken. Each part is looked up separately, so a missing one
// does not hold back the others.
void DancerMissionManager::ReleasePlayer() {
  if (CameraController* camera = CameraController::Instance()) {
    camera->ChangeCamType(CamType::third_person);
    camera->ResetCamera();
  }
  UIManager* hub = UIManager::Instance();
  if (InGamePanel* hud = Hud()) hud->Show();
  GameController* controller = GameController::Instance();
  if (Player* player = controller ? controller->player.Get() : nullptr) {
    player->PlayerCanMove();
    if (PlayerAnimator* animator = player->playerAnimator.Get()) animator->SwitchAnimation(AnimationType::Run);
  }
  if (TimerPanel* clock = hub ? hub->TimerPanel.Get() : nullptr) clock->Show();
  if (engine::Joystick* stick = hub ? hub->JoyStick.Get() : nullptr) stick->gameObject()->SetActive(true);
}

engine::Routine DancerMissionManager::DelayNewMission() {
  co_await engine::WaitForSeconds(engine::Random::Range(minNextMissionDelay, maxNextMissionDelay));
  // During the wait the job may have changed or a mission may have begun, so everything is checked
  // again. Once one pending delay has started a mission, a second one does nothing.
  if (DanceJobIsCurrent() && !isMissionActive && isDanceJobActive) StartNewMission();
}

// Forces a win through the normal ending: with the score at its maximum, EndMission's half-score
// check passes and the usual payout and clean-up follow.
void DancerMissionManager::HackCompleteMissionWithMaxScore() {
  if (!isMissionActive || !isDanceJobActive || !currentDanceInfo || !currentMissionData) {
    engine::Log::Warning("Cannot hack complete mission: No active dance mission or missing dance info/mission data.");
    return;
  }
  currentScore = currentDanceInfo->MaxScore;
  // Adding 0 leaves the score alone and only redraws its line.
  UpdateScore(0);
  missionTimer = 0.0f;
  songTimer = currentDanceInfo->trackDuration;
  // Taken before EndMission, whose events can lead to a cancel that resets currentScore.
  const int score = currentScore;
  EndMission();
  engine::Log::InfoF("Hacked mission complete with max score: {0}", score);
}

void DancerMissionManager::StopPlayback() {
  // The exchange empties playback_ before the routine is stopped, so a repeated call finds nothing
  // to do.
  if (playback_) StopRoutine(*std::exchange(playback_, std::nullopt));
}

void DancerMissionManager::ReturnPickupEffect() {
  engine::ParticleSystem* effect = pickupEffect.Get();
  // Emptying the handle first makes a second return harmless: TakeJob gives the effect back, and
  // HideStageAndScreen calls this again at the end.
  pickupEffect = nullptr;
  if (effect && pool) pool->DestroyDestination(effect);
}

void DancerMissionManager::ClearNotesAndBots() {
  ClearNotes();
  std::vector<engine::Handle<BotDancer>> bots = std::exchange(spawnedBots, {});
  for (const auto& bot : bots)
    if (bot && pool) pool->DestroyBotDancer(bot.Get());
}

void DancerMissionManager::SpawnNote(engine::Transform* spawnPoint, float length, NoteType type, int noteId) {
  if (!spawnPoint) {
    engine::Log::WarningF("Spawn point for note {0} is null", EnumName(type));
    return;
  }
  NoteObject* note = TakeNote(type, spawnPoint->position());
  NoteBehavior* behaviour = note ? note->noteBehaviour.Get() : nullptr;
  if (!behaviour) return;  // the pool said why
  engine::Transform* placed = note->transform();
  // Attached in local space and then zeroed, so the note sits exactly on its spawn point at scale
  // one, whatever transform a reused note still carries.
  placed->SetParent(spawnPoint, false);
  placed->SetLocalPosition(engine::Vector3::Zero());
  placed->SetLocalScale(engine::Vector3::One());
  behaviour->Initialize(type, length, dancePanel.Get());
  if (engine::Text* number = note->number.Get()) number->text = std::to_string(noteId);
  // Listed so that ClearNotes can find the note if the show ends while it is still out.
  activeNotes.emplace_back(behaviour);
}

// The list is taken whole first, so no return edits it while it is walked.
void DancerMissionManager::ClearNotes() {
  std::vector<engine::Handle<NoteBehavior>> notes = std::exchange(activeNotes, {});
  for (const auto& handle : notes) {
    NoteBehavior* note = handle.Get();
    if (!note) continue;
    // Stopped first, so the note is no longer falling when the pool takes it back.
    note->StopFalling();
    GiveNote(note->noteType, note->noteObject.Get());
  }
}

void DancerMissionManager::ReturnNote(NoteBehavior& note) {
  // Struck from the list by address before it goes back, so a later ClearNotes cannot return the
  // same note twice.
  std::erase_if(activeNotes, [&note](const auto& listed) { return listed.Get() == &note; });
  GiveNote(note.noteType, note.noteObject.Get());
}

// Null without a pool or for a value outside the four lanes; SpawnNote then gives up on the note.
NoteObject* DancerMissionManager::TakeNote(NoteType type, engine::Vector3 position) const {
  ObjectPool* notes = pool.Get();
  if (!notes) return nullptr;
  const engine::Quaternion none = engine::Quaternion::Identity();
  switch (type) {
    case NoteType::Left: return notes->InstantiateLeftArrow(position, none);
    case NoteType::Right: return notes->InstantiateRightArrow(position, none);
    case NoteType::Up: return notes->InstantiateUpArrow(position, none);
    case NoteType::Down: return notes->InstantiateDownArrow(position, none);
  }
  return nullptr;
}

// The type must be the one the note was taken with, since each direction has its own pair of pool
// calls.
void DancerMissionManager::GiveNote(NoteType type, NoteObject* note) const {
  ObjectPool* notes = pool.Get();
  if (!notes || !note) return;
  switch (type) {
    case NoteType::Left: notes->DestroyLeft(note); break;
    case NoteType::Right: notes->DestroyRight(note); break;
    case NoteType::Up: notes->DestroyUp(note); break;
    case NoteType::Down: notes->DestroyDown(note); break;
  }
}
