#pragma once

#include <map>

#include "Scripts/Data/BaseJobData.h"
#include "Scripts/Data/Enums/JobType.h"
#include "engine/object/Object.h"

// Which level table each job uses. The tables belong to the content that holds them.
class JobDatabase : public engine::Object {
 public:
  // Null for a job without a table (None and PetWalking have none).
  const BaseJobData* GetJobData(JobType jobType) const;

  std::map<JobType, const BaseJobData*> JobDataAssets;
};
