#pragma once

#include <vector>

#include "core/ui/BaseUI.h"
#include "engine/object/Handle.h"
#include "jobs/board/JobItem.h"

// The job board: one row per job, each showing its level and lighting the
// chosen job. The avatar stands still while it is open. Choosing a job leaves
// the board open; only its close button shuts it.
class JobPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(JobPanel, "JobPanel")

 public:
  std::vector<engine::Handle<JobItem>> jobItems;  // in board order, set by the scene

  void Open();
  // Fills every row and lights the current job's border (the rows hear no
  // choice while the board is shut), then freezes the avatar.
  void SetInfor();
  void Close();
};
