#pragma once

#include <memory>

#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/object/World.h"
#include "engine/store/MemorySettingsStore.h"
#include "jobs/board/JobItem.h"
#include "jobs/board/JobManager.h"
#include "support/EngineFixture.h"

// A town with the game manager (its profile on a fresh store), the game
// controller and its job manager, and board rows made on demand.
class BoardFixture : public enginetest::EngineTest {
 protected:
  BoardFixture() {
    engine::SettingsStore::SetCurrent(&store);
    game = world().CreateObject("GameManager")->AddComponent<GameManager>();
    auto* controller = world().CreateObject("GameController")->AddComponent<GameController>();
    jobs = world().CreateObject("JobManager")->AddComponent<JobManager>();
    controller->jobManager = jobs;
    Frame();
    log.Clear();  // a game manager without tables says so; the tests read only what follows
  }
  ~BoardFixture() override { engine::SettingsStore::SetCurrent(nullptr); }

  // A row with every widget, under parent when given.
  JobItem* AddRow(JobType job, engine::Transform* parent = nullptr) {
    engine::GameObject* object = world().CreateObject("JobItem_" + EnumName(job), parent);
    auto* row = object->AddComponent<JobItem>();
    row->jobType = job;
    row->jobNameText = world().CreateObject("Name", object->transform())->AddComponent<engine::Text>();
    row->levelText = world().CreateObject("Level", object->transform())->AddComponent<engine::Text>();
    row->FillExp = world().CreateObject("FillExp", object->transform())->AddComponent<engine::Image>();
    row->jobIcon = world().CreateObject("Icon", object->transform())->AddComponent<engine::Image>();
    row->border = world().CreateObject("Border", object->transform());
    row->border->SetActive(false);
    return row;
  }

  static void Choose(JobType job) {
    ZorvGame::Core::Runtime::EventManager::EventManager::Instance().Raise(JobEvent{job});
  }
  PlayerProfile& Profile() { return *game->PlayerProfile; }

  engine::MemorySettingsStore store;
  GameManager* game = nullptr;
  JobManager* jobs = nullptr;
};
