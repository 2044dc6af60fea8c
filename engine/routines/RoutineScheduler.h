#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineWait.h"

namespace engine {

class Behaviour;

// Runs every timed routine of the world. Routines resume in the order they
// were started; one started or suspended during a pass waits for the next.
class RoutineScheduler {
 public:
  struct Clock {
    double scaledTime = 0.0;
    double realTime = 0.0;
    std::uint64_t frame = 0;
  };

  explicit RoutineScheduler(const Clock& clock);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  static RoutineScheduler& Current();

  RoutineHandle Start(Behaviour& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Behaviour& owner);
  bool IsRunning(RoutineHandle handle) const { return entries_.count(handle.id) != 0; }
  std::size_t Count() const { return entries_.size(); }

  // The frame's resume points.
  void RunFixedStep();
  void RunFrame();
  void RunEndOfFrame();

  // Used by the waits and by a routine waiting on a child.
  void Suspend(std::uint64_t id, RoutineWait wait);
  bool StartChild(std::uint64_t parentId, Routine::CoroutineHandle child);

 private:
  struct Entry {
    Routine::CoroutineHandle handle;
    Behaviour* owner = nullptr;
    RoutineWait wait;
    double due = 0.0;
    std::uint64_t suspendedFrame = 0;
    std::uint64_t suspendedPass = 0;
    std::uint64_t parent = 0;
    std::uint64_t child = 0;
    bool running = false;
    bool stopped = false;
  };

  std::uint64_t Register(Behaviour* owner, Routine::CoroutineHandle handle, std::uint64_t parent);
  void Resume(std::uint64_t id);
  void Finish(std::uint64_t id);
  void StopTree(std::uint64_t id);
  bool Ready(const Entry& entry, RoutineWait::Kind phase) const;
  void RunPass(RoutineWait::Kind phase);

  const Clock& clock_;
  std::map<std::uint64_t, Entry> entries_;
  std::uint64_t nextId_ = 1;
  std::uint64_t pass_ = 0;
  RoutineScheduler* previous_;
};

}  // namespace engine
