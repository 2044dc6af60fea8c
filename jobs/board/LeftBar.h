#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "jobs/board/JobPanel.h"

// The HUD's side bar: opens the job board, with the camera zoomed on the
// avatar, and the house list, and marks the profile button until the player
// has looked at the profile.
class LeftBar : public engine::Behaviour {
  ENGINE_BEHAVIOUR(LeftBar, "LeftBar")

 public:
  engine::Handle<engine::GameObject> notify;  // the marker on the profile button
  engine::Handle<JobPanel> jobPanel;          // set by the scene

  void Start() override;

  void OpenJobPanel();
  void OpenHousePanel();
};
