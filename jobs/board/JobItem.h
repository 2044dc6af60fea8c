#pragma once

#include <memory>
#include <string>

#include "Scripts/Data/BaseJobData.h"
#include "Scripts/Data/Enums/JobType.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Event/JobEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One row of the job board: the job's icon, name, level and experience bar, and
// a border lit while the job is the chosen one. A tap picks the job, or ends it
// when it is already the current job.
class JobItem : public engine::Behaviour {
  ENGINE_BEHAVIOUR(JobItem, "JobItem")

 public:
  JobType jobType = JobType::None;
  engine::Handle<engine::Text> jobNameText;
  engine::Handle<engine::Text> levelText;
  engine::Handle<engine::Image> FillExp;
  engine::Handle<engine::Image> jobIcon;
  engine::Handle<engine::GameObject> border;
  std::shared_ptr<PlayerProfile> playerProfile;  // the game manager's when the scene gives none

  void OnEnable() override;
  void OnDisable() override;

  void SelectItem(const JobEvent& e) { ShowChosen(e.type); }
  // Lights the border when chosen is this row's job.
  void ShowChosen(JobType chosen);
  void SetInfor(engine::Sprite* icon, const std::string& name);
  void Onclick();

  // The bar's fill for the level's experience against required, the profile's
  // requirement: empty from the top level on; a requirement of 0 or less counts
  // against the next level's row, or 1000 without one; still 0 or less, empty.
  static float ExpFill(JobType job, const JobProgressData& progress, int required, const BaseJobData* table);

 private:
  PlayerProfile* Profile() const;
};
