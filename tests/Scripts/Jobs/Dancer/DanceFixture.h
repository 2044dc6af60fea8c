/*
 * Builds a small playable dance town for tests and records what it raises on the event bus. The
 * constructor installs the global random source and settings store, fills the tables, creates and
 * links the objects in one batch, then starts listening and runs a frame. A test picks a job with
 * Choose or begins a whole show with StartShow, moves time on with Run, and reads the recorded
 * judgements, completions and endings. The manager points at the fixture's own tables, so a test
 * can edit them before it chooses the job.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Event/DanceHitEvent.h"
#include "Scripts/Event/DanceJobEndedEvent.h"
#include "Scripts/Event/JobCompletionEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Jobs/Dancer/DanceLanes.h"
#include "Scripts/Jobs/Dancer/DancerMissionController.h"
#include "Scripts/Jobs/Dancer/DancerMissionManager.h"
#include "Scripts/Jobs/Dancer/JobDancePanel.h"
#include "Scripts/Jobs/Dancer/NoteBehavior.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/store/MemorySettingsStore.h"
#include "jobs/board/JobManager.h"
#include "scenes/DanceScreenPrefab.h"
#include "scenes/HudPrefab.h"
#include "support/EngineFixture.h"

namespace dancetest {

// A town with the HUD and its dance screen as the builders make them, the
// note, spectator and stage-effect pools, a camera, the job manager and the
// dance manager on small tables of its own: one song of 10 s whose best score
// is 100, two missions, and two spectator points at every stage.
class DanceFixture : public enginetest::EngineTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  DanceFixture() : random(std::make_shared<engine::ScriptedRandom>()) {
    engine::Random::SetSource(random);
    engine::SettingsStore::SetCurrent(&store);
    // In the first row 30 is the experience and 110 the salary, so a passed show is recorded as
    // "110 30"; 5 is the crowd asked for and 20 the seconds allowed to reach the stage.
    missions.rawDancerMissonDatas = {{DanceStage::Arcade, 30, 110, 2, 5, 20.0f},
                                     {DanceStage::Club, 35, 130, 2, 1, 20.0f}};
    songs.rawDancerInfoDatas = {{MusicTrack::BreakIt, "Break It", 100, 10.0f}};
    // A single note, number 1, one second into the song.
    charts.rawTrackMusicDatas = {{MusicTrack::BreakIt, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1}};
    {
      // Everything below is linked before the batch closes, so that objects do not wake with half
      // of their references set.
      engine::World::Batch batch(world());
      world().CreateObject("UpdateManager")->AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
      world().CreateObject("Pools")->AddComponent<ZorvGame::Core::Runtime::Pool::FastPoolManager>();
      engine::GameObject* camera = world().CreateObject("MainCamera");
      camera->SetTag("MainCamera");
      camera->AddComponent<engine::Camera>();
      controller = world().CreateObject("GameController")->AddComponent<GameController>();
      jobs = world().CreateObject("JobManager")->AddComponent<JobManager>();
      controller->jobManager = jobs;
      // The HUD brings the dance panel with it, so it has to exist before the panel is fetched and
      // tied to the manager.
      hub = HudPrefab::Add(world());
      panel = hub->JobDancePanel.Get();
      // Both helpers set members that the manager is given a few lines below, so they must run
      // before it is set up.
      AddPool();
      AddStages();
      manager = world().CreateObject("DancerMissionManager")->AddComponent<DancerMissionManager>();
      manager->missions = &missions;
      manager->songs = &songs;
      manager->charts = &charts;
      manager->pool = pool;
      manager->dancerController = stages;
      manager->jobManager = jobs;
      manager->dancePanel = panel;
      // The link goes both ways: the manager drives the panel, and the panel needs the manager in
      // turn.
      panel->manager = manager;
      controller->dancerMissionManager = manager;
      controller->dancerMissionController = stages;
    }
    auto& bus = ZorvGame::Core::Runtime::EventManager::EventManager::Instance();
    bus.AddListener(this, &DanceFixture::OnHit);
    bus.AddListener(this, &DanceFixture::OnCompletion);
    bus.AddListener(this, &DanceFixture::OnEnded);
    Frame(kFrame);
    // Drops whatever the setup logged, so that tests can compare the complete list of warnings.
    log.Clear();
  }
  ~DanceFixture() override {
    // The bus is shared and outlives the fixture; a listener left on it would be called on a
    // destroyed object.
    auto& bus = ZorvGame::Core::Runtime::EventManager::EventManager::Instance();
    bus.RemoveListener(this, &DanceFixture::OnHit);
    bus.RemoveListener(this, &DanceFixture::OnCompletion);
    bus.RemoveListener(this, &DanceFixture::OnEnded);
    engine::SettingsStore::SetCurrent(nullptr);
    engine::Random::SetSource(nullptr);
  }

  // Adding 0.5 rounds to the nearest frame: 10.1 s gives 606 frames, even if the division lands
  // slightly below that.
  void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
  static void Choose(JobType job) {
    ZorvGame::Core::Runtime::EventManager::EventManager::Instance().Raise(JobEvent{job});
  }
  // The dance job chosen and its show taken at once, at the first mission's stage.
  void StartShow() {
    Choose(JobType::Dancer);
    // Choosing the job has already put a mission at its stage; without one TakeJob would only
    // warn.
    manager->TakeJob();
    Frame(kFrame);
  }
  // A note of the lane taken out of its fall and brought down to this height of
  // the lanes' space a little at a time from above the zones, as a fall would.
  NoteBehavior* NoteAt(NoteType lane, float y, float length = 1.0f) {
    manager->SpawnNote(panel->lanes[static_cast<std::size_t>(lane)].spawn.Get(), length, lane, 7);
    // SpawnNote adds to the end of activeNotes, so the last entry is the note just made.
    NoteBehavior* note = manager->activeNotes.back().Get();
    note->StopFalling();
    // Starts at least 10 above the top of the Bad zone and drops 3 at a time. From y + 10 the note
    // passes y + 7, y + 4 and y + 1, and then max holds it at y itself, which is why the exact
    // float comparison below ends the loop. Jumping straight to y would skip the zones in between.
    for (float at = std::max(y, DanceLanes::BadTop() + 10.0f);; at = std::max(y, at - 3.0f)) {
      note->rb->MovePosition({note->rb->position().x, at});
      Frame(0.025);  // one fixed step moves it
      if (at == y) return note;
    }
  }
  // Out on the dance screen, not back in its pool.
  static bool IsOut(const NoteBehavior* note) { return note->gameObject()->activeInHierarchy(); }

  engine::MemorySettingsStore store;
  std::shared_ptr<engine::ScriptedRandom> random;
  RawDancerMissonDataData missions;
  RawDancerInfoDataData songs;
  RawTrackMusicDataData charts;
  GameController* controller = nullptr;
  JobManager* jobs = nullptr;
  UIManager* hub = nullptr;
  JobDancePanel* panel = nullptr;
  ObjectPool* pool = nullptr;
  DancerMissionController* stages = nullptr;
  DancerMissionManager* manager = nullptr;
  std::vector<std::string> hits;         // the judgements raised, by name
  std::vector<std::string> completions;  // "salary experience" of each completion raised
  int ended = 0;

 private:
  void AddPool() {
    auto catalogue = std::make_unique<ObjectPool>();
    // Taken before the catalogue is moved away; from the end of this function the resources own
    // the pool and this is a plain pointer to it.
    pool = catalogue.get();
    engine::Resources& resources = engine.resources();
    pool->LeftArrow = DanceScreenPrefab::AddNoteTemplate(resources, "LeftArrow", NoteType::Left);
    pool->RightArrow = DanceScreenPrefab::AddNoteTemplate(resources, "RightArrow", NoteType::Right);
    pool->UpArrow = DanceScreenPrefab::AddNoteTemplate(resources, "UpArrow", NoteType::Up);
    pool->DownArrow = DanceScreenPrefab::AddNoteTemplate(resources, "DownArrow", NoteType::Down);
    pool->botDancer = world().CreateTemplate("BotDancer")->AddComponent<BotDancer>();
    pool->Destination = world().CreateTemplate("Destination")->AddComponent<engine::ParticleSystem>();
    resources.AddAsset("ObjectPool", std::move(catalogue));
  }
  void AddStages() {
    stages = world().CreateObject("DancerMissionController")->AddComponent<DancerMissionController>();
    // Markers and spawn points are indexed by the enum's value, so each stage fills its own slot.
    // Stage 1, for example, stands at x = 10 with its points at (10, 0, -4) and (11, 0, -4).
    for (const auto& entry : EnumTraits<DanceStage>::Entries()) {
      const auto index = static_cast<std::size_t>(entry.value);
      engine::GameObject* pad = world().CreateObject("Stage" + std::string(entry.name));
      pad->transform()->SetPosition({10.0f * static_cast<float>(index), 0.0f, 0.0f});
      stages->stageMarkers[index] = pad;
      for (int i = 0; i < 2; ++i) {
        engine::GameObject* point = world().CreateObject("Point" + std::to_string(i), pad->transform());
        point->transform()->SetLocalPosition({static_cast<float>(i), 0.0f, -4.0f});
        stages->spawnPoints[index].emplace_back(point->transform());
      }
    }
  }
  void OnHit(const DanceHitEvent& e) { hits.push_back(EnumName(e.hitType)); }
  void OnCompletion(const JobCompletionEvent& e) {
    completions.push_back(std::to_string(e.salary) + " " + std::to_string(e.experience));
  }
  // Counts passed, failed and cancelled missions alike; only a passed one also adds a completion.
  void OnEnded(const DanceJobEndedEvent& /*e*/) { ++ended; }
};

}  // namespace dancetest
