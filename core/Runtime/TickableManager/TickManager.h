#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/Runtime/Singletons/ManagerStartOrder.h"
#include "core/Runtime/Singletons/Singleton.h"
#include "core/Runtime/Singletons/SingletonAttribute.h"
#include "core/Runtime/TickableManager/ITickable.h"

namespace ZorvGame::Core::Runtime::TickManager {

// Steps every registered tickable once a frame and once a fixed step, in
// registration order, ahead of the game's other components. Tickables added
// during a walk are stepped later in the same walk; one removed is not
// stepped after its removal, and none is skipped or stepped twice.
class TickManager : public Singleton::Singleton<TickManager> {
  ENGINE_BEHAVIOUR_ORDER(TickManager, "ZorvGame.Core.Runtime.TickManager.TickManager",
                         ::ZorvGame::Core::Runtime::Singleton::ManagerStartOrder::Tick)

 public:
  static constexpr ::ZorvGame::Core::Runtime::Singleton::SingletonAttribute singletonAttribute{"UpdateManager", true};

  void Init() override;
  void AddTickable(ITickable* tickable);
  void RemoveTickable(ITickable* tickable);

  void Update() override;
  void FixedUpdate() override;

 private:
  static constexpr std::size_t kBucketRoom = 500;
  static constexpr std::size_t kBucketsRoom = 1000;

  struct Entry {
    ITickable* tickable;
    const engine::Behaviour* behaviour;  // null for a tickable that is not a component
    std::uint64_t steppedWalk;
    bool removed;
  };
  struct Bucket {
    std::vector<Entry> entries;
    std::size_t removed = 0;
  };

  class WalkScope;

  template <typename Step>
  void Walk(const char* hook, Step step);
  static bool Steppable(const engine::Behaviour* behaviour);
  std::uint64_t SteppedWalkOf(const Bucket& bucket, const ITickable* tickable) const;
  void Tidy();

  std::unordered_map<int, Bucket> TickableDict;
  std::vector<int> keyList;
  std::uint64_t walks_ = 0;
  int walking_ = 0;
};

}  // namespace ZorvGame::Core::Runtime::TickManager
