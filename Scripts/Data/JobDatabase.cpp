/*
 * Finds a job's table without adding an entry for a missing job.
 */
#include "Scripts/Data/JobDatabase.h"

const BaseJobData* JobDatabase::GetJobData(JobType jobType) const {
  const auto it = JobDataAssets.find(jobType);
  return it == JobDataAssets.end() ? nullptr : it->second;
}
