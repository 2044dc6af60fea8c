#include "core/Runtime/TickableManager/TickManager.h"

#include <algorithm>

#include "core/Runtime/Utils/IListExtensions.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace ZorvGame::Core::Runtime::TickManager {

using Extensions::IListExtensions;

// Marks a walk in progress; removals are erased once the outermost one ends,
// however it ends.
class TickManager::WalkScope {
 public:
  explicit WalkScope(TickManager& manager) : manager_(manager) { ++manager_.walking_; }
  ~WalkScope() {
    if (--manager_.walking_ == 0) manager_.Tidy();
  }
  WalkScope(const WalkScope&) = delete;
  WalkScope& operator=(const WalkScope&) = delete;

 private:
  TickManager& manager_;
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
    bucket.entries.reserve(kBucketRoom);
    keyList.push_back(id);
  }
  // One removed and added again during a walk keeps its step of that walk.
  const std::uint64_t stepped = walking_ > 0 ? SteppedWalkOf(bucket, tickable) : 0;
  bucket.entries.push_back({tickable, dynamic_cast<const engine::Behaviour*>(tickable), stepped, false});
  tickable->SetListIndex(static_cast<int>(bucket.entries.size()) - 1);
}

void TickManager::RemoveTickable(ITickable* tickable) {
  if (!tickable) return;
  const auto found = TickableDict.find(tickable->GetId());
  if (found == TickableDict.end()) return;
  Bucket& bucket = found->second;
  const auto it = std::find_if(bucket.entries.begin(), bucket.entries.end(),
                               [tickable](const Entry& e) { return !e.removed && e.tickable == tickable; });
  if (it == bucket.entries.end()) return;
  if (walking_ == 0) {
    bucket.entries.erase(it);
    return;
  }
  // The walk goes on by index: mark now, erase when it is over.
  it->removed = true;
  ++bucket.removed;
}

std::uint64_t TickManager::SteppedWalkOf(const Bucket& bucket, const ITickable* tickable) const {
  if (bucket.removed == 0) return 0;
  for (auto it = bucket.entries.rbegin(); it != bucket.entries.rend(); ++it)
    if (it->removed && it->tickable == tickable) return it->steppedWalk;
  return 0;
}

// A component that is disabled or destroyed gets no step, even if its own
// disable handling forgot to take it off the list.
bool TickManager::Steppable(const engine::Behaviour* behaviour) {
  return !behaviour || (behaviour->isActiveAndEnabled() && !behaviour->IsPendingDestroy() &&
                        !behaviour->gameObject()->IsPendingDestroy());
}

template <typename Step>
void TickManager::Walk(const char* hook, Step step) {
  const std::uint64_t walk = ++walks_;
  WalkScope scope(*this);
  for (std::size_t k = 0; k < keyList.size(); ++k) {
    const auto found = TickableDict.find(keyList[k]);
    if (found == TickableDict.end() || IListExtensions::IsNullOrEmpty(&found->second.entries)) continue;
    std::vector<Entry>& entries = found->second.entries;
    for (std::size_t j = 0; j < entries.size(); ++j) {
      Entry& entry = entries[j];
      if (entry.removed || entry.steppedWalk == walk || !Steppable(entry.behaviour)) continue;
      entry.steppedWalk = walk;
      ITickable* tickable = entry.tickable;
      if (const engine::Behaviour* behaviour = entry.behaviour)
        engine::World::Call(*behaviour, hook, [&] { step(*tickable); });
      else
        step(*tickable);
    }
  }
}

void TickManager::Tidy() {
  for (auto& [id, bucket] : TickableDict) {
    if (bucket.removed == 0) continue;
    std::erase_if(bucket.entries, [](const Entry& e) { return e.removed; });
    bucket.removed = 0;
  }
}

void TickManager::Update() {
  Walk("OnTickableUpdated", [](ITickable& t) { t.OnTickableUpdated(engine::Time::deltaTime()); });
}

void TickManager::FixedUpdate() {
  Walk("OnTickableFixedUpdated", [](ITickable& t) { t.OnTickableFixedUpdated(engine::Time::fixedDeltaTime()); });
}

}  // namespace ZorvGame::Core::Runtime::TickManager
