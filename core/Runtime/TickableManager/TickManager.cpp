#include "core/Runtime/TickableManager/TickManager.h"

#include <algorithm>

#include "core/Runtime/Utils/IListExtensions.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/object/World.h"

namespace ZorvGame::Core::Runtime::TickManager {

using Extensions::IListExtensions;

// Marks a walk in progress; removals are erased once the outermost one ends,
// however it ends. A walk started from inside another gives the outer one
// back its place.
class TickManager::WalkScope {
 public:
  explicit WalkScope(TickManager& manager) : manager_(manager), outer_(manager.cursor_) { ++manager_.walking_; }
  ~WalkScope() {
    manager_.cursor_ = outer_;
    if (--manager_.walking_ == 0) manager_.Tidy();
  }
  WalkScope(const WalkScope&) = delete;
  WalkScope& operator=(const WalkScope&) = delete;

 private:
  TickManager& manager_;
  Cursor outer_;
};

void TickManager::Init() {
  TickableDict.clear();
  TickableDict.reserve(kBucketsRoom);
  keyList.clear();
  keyList.reserve(kBucketsRoom);
}

void TickManager::AddTickable(ITickable* tickable) {
  if (!tickable) return;
  const int id = tickable->GetId();
  const auto [found, added] = TickableDict.try_emplace(id);
  Bucket& bucket = found->second;
  if (added) {
    bucket.steps.reserve(kBucketRoom);
    bucket.slots.reserve(kBucketRoom);
    bucket.order = keyList.size();
    keyList.push_back(id);
  }
  const Turn turn = walking_ > 0 ? TurnOfReadded(bucket, tickable) : Turn::Live;
  if (turn != Turn::Live) ++bucket.marked;
  bucket.slots.push_back({tickable, turn});
  bucket.steps.push_back(turn == Turn::Live ? tickable : nullptr);
  tickable->SetListIndex(static_cast<int>(bucket.slots.size()) - 1);
}

void TickManager::RemoveTickable(ITickable* tickable) {
  if (!tickable) return;
  const auto found = TickableDict.find(tickable->GetId());
  if (found == TickableDict.end()) return;
  Bucket& bucket = found->second;
  const auto it = std::find_if(bucket.slots.begin(), bucket.slots.end(), [tickable](const Slot& slot) {
    return (slot.turn == Turn::Live || slot.turn == Turn::Waits) && slot.tickable == tickable;
  });
  if (it == bucket.slots.end()) return;
  const auto index = static_cast<std::size_t>(it - bucket.slots.begin());
  if (walking_ == 0) {
    bucket.slots.erase(it);
    bucket.steps.erase(bucket.steps.begin() + static_cast<std::ptrdiff_t>(index));
    return;
  }
  // The walk goes on by index: mark now, erase when it is over.
  if (it->turn == Turn::Live) ++bucket.marked;
  it->turn = HadItsStep(bucket, index) ? Turn::RemovedAfterItsStep : Turn::Removed;
  bucket.steps[index] = nullptr;
}

bool TickManager::HadItsStep(const Bucket& bucket, std::size_t slot) const {
  if (bucket.slots[slot].turn == Turn::Waits) return true;
  return bucket.order < cursor_.bucket || (bucket.order == cursor_.bucket && slot <= cursor_.entry);
}

// One removed and added again during a walk keeps its step of that walk.
TickManager::Turn TickManager::TurnOfReadded(const Bucket& bucket, const ITickable* tickable) const {
  if (bucket.marked == 0) return Turn::Live;
  for (auto it = bucket.slots.rbegin(); it != bucket.slots.rend(); ++it)
    if ((it->turn == Turn::Removed || it->turn == Turn::RemovedAfterItsStep) && it->tickable == tickable)
      return it->turn == Turn::RemovedAfterItsStep ? Turn::Waits : Turn::Live;
  return Turn::Live;
}

template <typename Step>
void TickManager::Walk(const char* hook, Step step) {
  WalkScope scope(*this);
  for (std::size_t k = 0; k < keyList.size(); ++k) {
    const auto found = TickableDict.find(keyList[k]);
    if (found == TickableDict.end() || IListExtensions::IsNullOrEmpty(&found->second.steps)) continue;
    const std::vector<ITickable*>& steps = found->second.steps;
    cursor_.bucket = k;
    for (std::size_t j = 0; j < steps.size(); ++j) {
      ITickable* tickable = steps[j];
      if (!tickable) continue;
      cursor_.entry = j;
      try {
        step(*tickable);
      } catch (...) {
        ReportFailure(*tickable, hook);
      }
    }
  }
}

// Called while the failure is being handled. A component's failure is logged
// the way the frame's own hooks log theirs, by handing it on to World::Call,
// and the walk goes on; any other tickable's goes back to the caller.
void TickManager::ReportFailure(ITickable& tickable, const char* hook) {
  const auto* behaviour = dynamic_cast<const engine::Behaviour*>(&tickable);
  if (!behaviour) throw;
  engine::World::Call(*behaviour, hook, [] { throw; });
}

void TickManager::Tidy() {
  for (auto& [id, bucket] : TickableDict) {
    if (bucket.marked == 0) continue;
    std::erase_if(bucket.slots, [](const Slot& slot) {
      return slot.turn == Turn::Removed || slot.turn == Turn::RemovedAfterItsStep;
    });
    bucket.steps.clear();
    for (Slot& slot : bucket.slots) {
      slot.turn = Turn::Live;
      bucket.steps.push_back(slot.tickable);
    }
    bucket.marked = 0;
  }
}

// The frame and fixed step times hold for a whole walk, so each is read once.
void TickManager::Update() {
  const float dt = engine::Time::deltaTime();
  Walk("OnTickableUpdated", [dt](ITickable& t) { t.OnTickableUpdated(dt); });
}

void TickManager::FixedUpdate() {
  const float dt = engine::Time::fixedDeltaTime();
  Walk("OnTickableFixedUpdated", [dt](ITickable& t) { t.OnTickableFixedUpdated(dt); });
}

}  // namespace ZorvGame::Core::Runtime::TickManager
