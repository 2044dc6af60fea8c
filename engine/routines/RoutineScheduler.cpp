/*
 * Keeps started coroutines in a map keyed by rising ids and resumes them when their waits are met.
 * Start and StartChild register a coroutine and run it at once up to its first wait, where Suspend
 * stores that wait with the current frame and pass. RunPass later asks Ready about the entries and
 * resumes those due, and Finish removes an ended one and wakes the parent waiting on it. StopTree
 * only marks a coroutine that is running; Resume finishes it once control is back.
 */
#include "engine/routines/RoutineScheduler.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {
RoutineScheduler*& CurrentScheduler() {
  static RoutineScheduler* current = nullptr;
  return current;
}

std::string Describe(const Behaviour* owner) {
  if (!owner) return "a routine";
  return "a routine of " + owner->Type().FullName() + " on " + owner->gameObject()->Name();
}
}  // namespace

// Schedulers nest: the newest becomes current and its destructor restores the one before, so they
// must be destroyed in reverse order of creation.
RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock), previous_(CurrentScheduler()) {
  CurrentScheduler() = this;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& [id, entry] : entries_) entry.handle.destroy();
  CurrentScheduler() = previous_;
}

RoutineScheduler& RoutineScheduler::Current() { return *CurrentScheduler(); }

std::uint64_t RoutineScheduler::Register(Behaviour* owner, Routine::CoroutineHandle handle, std::uint64_t parent) {
  const std::uint64_t id = nextId_++;
  // Awaiters receive only the coroutine handle, so the id stored in the promise is how they find
  // their entry.
  handle.promise().id = id;
  Entry& entry = entries_[id];
  entry.handle = handle;
  entry.owner = owner;
  entry.parent = parent;
  entry.suspendedFrame = clock_.frame;
  entry.suspendedPass = pass_;
  if (owner) ++owner->routines_;
  return id;
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  Routine::CoroutineHandle handle = routine.Release();
  if (!handle) return {};
  const std::uint64_t id = Register(&owner, handle, 0);
  Resume(id);
  return RoutineHandle{id};
}

bool RoutineScheduler::StartChild(std::uint64_t parentId, Routine::CoroutineHandle child) {
  if (!child) return false;
  const auto parentIt = entries_.find(parentId);
  if (parentIt == entries_.end()) {
    // Release has already emptied the Routine, so this frame has no other owner left to free it.
    child.destroy();
    return false;
  }
  // The reference outlives Register and the child's first run, because map nodes stay put and
  // StopTree does not erase a running parent.
  Entry& parent = parentIt->second;
  const std::uint64_t id = Register(parent.owner, child, parentId);
  parent.child = id;
  Resume(id);
  // The child may have stopped its parent; staying suspended lets the parent's own Resume destroy
  // it.
  if (parent.stopped) return true;
  if (!IsRunning(RoutineHandle{id})) {
    parent.child = 0;
    return false;
  }
  // Finish normally wakes the parent directly. This wait covers a child that was stopped, where
  // Finish returns early: a later frame pass sees it gone and resumes the parent.
  parent.wait = RoutineWait{RoutineWait::Kind::Routine, 0.0, {}, RoutineHandle{id}};
  parent.suspendedFrame = clock_.frame;
  parent.suspendedPass = pass_;
  return true;
}

void RoutineScheduler::Suspend(std::uint64_t id, RoutineWait wait) {
  const auto it = entries_.find(id);
  if (it == entries_.end()) return;
  Entry& entry = it->second;
  entry.wait = std::move(wait);
  entry.suspendedFrame = clock_.frame;
  entry.suspendedPass = pass_;
  // At scaledTime 12.0 a wait of 1.5 seconds is due at 13.5.
  if (entry.wait.kind == RoutineWait::Kind::ScaledSeconds) entry.due = clock_.scaledTime + entry.wait.seconds;
  if (entry.wait.kind == RoutineWait::Kind::RealSeconds) entry.due = clock_.realTime + entry.wait.seconds;
}

void RoutineScheduler::Resume(std::uint64_t id) {
  const auto it = entries_.find(id);
  if (it == entries_.end() || it->second.running || it->second.stopped) return;
  Entry& entry = it->second;
  entry.running = true;
  entry.wait = RoutineWait{};
  entry.handle.resume();
  entry.running = false;
  // A stop made from inside the coroutine only set the flag; its frame can be destroyed now that
  // it is no longer executing.
  if (entry.stopped || entry.handle.done()) Finish(id);
}

void RoutineScheduler::Finish(std::uint64_t id) {
  // Taking the entry out first makes IsRunning false before the frame's destructors run.
  auto node = entries_.extract(id);
  if (node.empty()) return;
  Entry& entry = node.mapped();
  if (entry.owner) --entry.owner->routines_;
  if (std::exception_ptr error = entry.handle.promise().error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      Log::Error(Describe(entry.owner) + " failed: " + e.what());
    } catch (...) {
      Log::Error(Describe(entry.owner) + " failed");
    }
  }
  entry.handle.destroy();
  if (entry.stopped || entry.parent == 0) return;
  const auto parent = entries_.find(entry.parent);
  if (parent == entries_.end() || parent->second.child != id) return;
  parent->second.child = 0;
  // A parent still running is inside StartChild, which continues it by returning false.
  if (!parent->second.running) Resume(entry.parent);
}

// Marks the whole chain from id down through its children before finishing any, so ending a child
// cannot resume a parent that is being stopped. In a chain 1, 2, 3, stopping 2 ends 2 and 3 and
// leaves 1 alone.
void RoutineScheduler::StopTree(std::uint64_t id) {
  std::vector<std::uint64_t> stopping;
  for (std::uint64_t next = id; next != 0;) {
    const auto it = entries_.find(next);
    if (it == entries_.end() || it->second.stopped) break;
    it->second.stopped = true;
    stopping.push_back(next);
    next = it->second.child;
  }
  for (std::uint64_t stopped : stopping) {
    const auto it = entries_.find(stopped);
    if (it != entries_.end() && !it->second.running) Finish(stopped);
  }
}

void RoutineScheduler::Stop(RoutineHandle handle) { StopTree(handle.id); }

void RoutineScheduler::StopAll(const Behaviour& owner) {
  if (owner.routines_ == 0) return;
  std::vector<std::uint64_t> owned;
  // Children share their parent's owner and StopTree reaches them, so collecting the roots is
  // enough.
  for (const auto& [id, entry] : entries_)
    if (entry.owner == &owner && entry.parent == 0) owned.push_back(id);
  for (std::uint64_t id : owned) StopTree(id);
}

bool RoutineScheduler::Ready(const Entry& entry, RoutineWait::Kind phase) const {
  if (entry.running || entry.stopped) return false;
  const RoutineWait::Kind kind = entry.wait.kind;
  // These two compare passes, not frames: a routine suspended in fixed step pass 20 can resume in
  // pass 21 of the same frame.
  if (phase == RoutineWait::Kind::EndOfFrame || phase == RoutineWait::Kind::FixedStep)
    return kind == phase && entry.suspendedPass < pass_;
  // The remaining waits last at least until the next frame: even zero seconds begun in frame 10 is
  // not ready before frame 11.
  if (entry.suspendedFrame >= clock_.frame) return false;
  switch (kind) {
    case RoutineWait::Kind::ScaledSeconds: return clock_.scaledTime >= entry.due;
    case RoutineWait::Kind::RealSeconds: return clock_.realTime >= entry.due;
    case RoutineWait::Kind::Frame: return true;
    // An empty predicate never satisfies Until, while it satisfies While as soon as the frame has
    // changed.
    case RoutineWait::Kind::Until: return entry.wait.predicate && entry.wait.predicate();
    case RoutineWait::Kind::While: return !entry.wait.predicate || !entry.wait.predicate();
    case RoutineWait::Kind::Routine: return !IsRunning(entry.wait.other);
    default: return false;
  }
}

void RoutineScheduler::RunPass(RoutineWait::Kind phase) {
  ++pass_;
  std::vector<std::uint64_t> ids;
  ids.reserve(entries_.size());
  // Resuming can add or erase entries, so the loop walks a copy of the ids and looks each one up
  // again.
  for (const auto& [id, entry] : entries_) ids.push_back(id);
  for (std::uint64_t id : ids) {
    const auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    bool ready = false;
    try {
      ready = Ready(it->second, phase);
    } catch (const std::exception& e) {
      Log::Error(Describe(it->second.owner) + " failed in its wait: " + e.what());
      StopTree(id);
      continue;
    }
    if (ready) Resume(id);
  }
}

void RoutineScheduler::RunFixedStep() { RunPass(RoutineWait::Kind::FixedStep); }
void RoutineScheduler::RunFrame() { RunPass(RoutineWait::Kind::Frame); }
void RoutineScheduler::RunEndOfFrame() { RunPass(RoutineWait::Kind::EndOfFrame); }

}  // namespace engine
