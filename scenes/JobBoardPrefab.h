#pragma once

#include "Scripts/Data/Enums/JobType.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

class JobItem;
class JobPanel;
class UIManager;

// The job board over the HUD ("JobPanel", its rows "JobItem_<job>" and its close
// button "BtnCloseJobPanel") and the HUD's side bar ("LeftBar" with "BtnJobs",
// "BtnHouses" and the profile's marker "Notify").
class JobBoardPrefab {
 public:
  static constexpr const char* kPanelName = "JobPanel";
  static constexpr const char* kCloseButtonName = "BtnCloseJobPanel";
  static constexpr const char* kJobsButtonName = "BtnJobs";
  static constexpr const char* kHousesButtonName = "BtnHouses";
  static constexpr const char* kRowPrefix = "JobItem_";
  // The board's rows, top to bottom.
  static constexpr JobType kRows[] = {JobType::Police, JobType::Driver, JobType::Cashier, JobType::Dancer};

  static JobPanel* Add(engine::World& world, UIManager& hub, engine::GameObject& canvas);

 private:
  static JobPanel* AddPanel(engine::World& world, engine::GameObject& canvas);
  static JobItem* AddRow(engine::World& world, engine::Transform& window, JobType job, int index);
  static void AddLeftBar(engine::World& world, engine::Transform& hud, JobPanel& board);
};
