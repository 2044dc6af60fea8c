#pragma once

#include <optional>
#include <vector>

#include "Scripts/Data/Enums/DanceStage.h"
#include "Scripts/Data/Enums/JobType.h"
#include "Scripts/Data/NoRepeatPicker.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/Tables/RawDancerInfoDataData.h"
#include "Scripts/Data/Tables/RawDancerMissonDataData.h"
#include "Scripts/Data/Tables/RawTrackMusicDataData.h"
#include "Scripts/Event/JobEvent.h"
#include "Scripts/Jobs/Dancer/BotDancer.h"
#include "Scripts/Jobs/Dancer/DancerMissionController.h"
#include "Scripts/Jobs/Dancer/JobDancePanel.h"
#include "Scripts/Jobs/Dancer/NoteBehavior.h"
#include "Scripts/Jobs/Dancer/NoteType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "jobs/board/JobManager.h"

// Runs the dance job: a mission sends the player to one of the five stages
// within the row's time, with a crowd of spectators there; taking the job on
// the stage plays the song, whose chart spawns the dance screen's notes; the
// show passes at half the song's best score and pays through JobCompletionEvent.
// After every mission the next one comes 30 to 60 seconds later while the job
// stays chosen.
class DancerMissionManager : public engine::Behaviour {
  ENGINE_BEHAVIOUR(DancerMissionManager, "DancerMissionManager")

 public:
  // The tables, the screen, the pool and the stages, set by the scene.
  engine::Handle<RawDancerMissonDataData> missions;
  engine::Handle<RawDancerInfoDataData> songs;
  engine::Handle<RawTrackMusicDataData> charts;
  engine::Handle<JobDancePanel> dancePanel;
  engine::Handle<ObjectPool> pool;
  engine::Handle<DancerMissionController> dancerController;
  engine::Handle<::JobManager> jobManager;
  // Seconds from the end of a mission to the next one, drawn evenly between the two.
  float minNextMissionDelay = 30.0f;
  float maxNextMissionDelay = 60.0f;

  bool isMissionActive = false;   // on the way to the stage, or on it
  bool isDanceJobActive = false;  // the dance job is chosen; the allies read it
  engine::Handle<engine::Transform> currentMissionTarget;
  const RawDancerInfoData* currentDanceInfo = nullptr;      // a row of songs
  const RawDancerMissonData* currentMissionData = nullptr;  // a row of missions
  std::vector<engine::Handle<NoteBehavior>> activeNotes;    // the notes out on the dance screen, each once
  float songTimer = 0.0f;
  float missionTimer = 0.0f;
  float missionDuration = 0.0f;
  int currentScore = 0;
  std::vector<engine::Handle<BotDancer>> spawnedBots;
  std::vector<RawTrackMusicData> sortedTrackData;  // the song's chart in playback order
  int noteIndex = 0;                               // the next row of sortedTrackData to play
  engine::Handle<engine::ParticleSystem> pickupEffect;
  NoRepeatPicker usedMissionIndices;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnJobSelected(const JobEvent& e);
  // The next mission row, every row once before any repeats; none without rows.
  const RawDancerMissonData* GetRandomMissionData();
  void StartNewMission();
  // Whether the take-job button may start a show now; says why not. The HUD asks
  // before it hides itself and freezes the player.
  bool CanTakeJob() const;
  void TakeJob();
  void StartMission();
  void EndMission();
  void CancelMission(JobType newJobType);
  void UpdateScore(int score);
  // Debug: ends the running show as if every note had been perfect.
  void HackCompleteMissionWithMaxScore();
  engine::Transform* GetCurrentMissionTarget() const { return currentMissionTarget.Get(); }

  void SpawnNote(engine::Transform* spawnPoint, float length, NoteType type, int noteId);
  void ClearNotes();
  // A note leaves the list for its lane's pool.
  void ReturnNote(NoteBehavior& note);
  // The HUD, the clock, the camera and the player back as they were before the show.
  void ReleasePlayer();

 private:
  engine::Routine Playback(float songDuration);
  engine::Routine DelayNewMission();
  void PlayDueRows();
  void SetMissionTarget(DanceStage stage);
  void SpawnBotDancers();
  void ClearNotesAndBots();
  void ReturnPickupEffect();
  void StopPlayback();
  void HideStageAndScreen();
  bool DanceJobIsCurrent() const;
  NoteObject* TakeNote(NoteType type, engine::Vector3 position) const;
  void GiveNote(NoteType type, NoteObject* note) const;

  std::optional<engine::RoutineHandle> playback_;
};
