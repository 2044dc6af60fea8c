#pragma once

#include <string>

#include "Scripts/Data/Enums/JobType.h"

namespace engine {
class Sprite;
}  // namespace engine

// The read-only view of the running mission that the HUD's mission box shows.
// The adapters keep a reference to their balancing row and never copy it.
class IMissionData {
 public:
  virtual ~IMissionData() = default;

  virtual int Salary() const = 0;
  virtual float MissionDuration() const = 0;  // seconds
  virtual int Cup() const = 0;
  // The job's icon from the sprite collection; none when it has no entry.
  virtual engine::Sprite* JobIcon() const = 0;
  // The progress line with "{0}" still open for the current progress.
  virtual std::string ProgressText() const = 0;
  virtual std::string GetFormattedProgress(int currentProgress) const = 0;

 protected:
  // The game manager's icon for the job; none without a game manager, a collection or an entry.
  static engine::Sprite* IconOf(JobType job);
  // A progress line with its "{0}" filled.
  static std::string Fill(const std::string& progressText, int currentProgress);
};
