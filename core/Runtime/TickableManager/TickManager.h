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

  // What the running walk does with a slot. Outside a walk every slot is Live.
  enum class Turn : std::uint8_t {
    Live,
    Waits,               // added again after its step of this walk: stepped next walk
    Removed,             // erased once the walk is over
    RemovedAfterItsStep  // as Removed; added again, it waits for the next walk
  };
  struct Slot {
    ITickable* tickable;
    Turn turn;
  };
  struct Bucket {
    // What the walk reads, by index: the tickable, or null where it is not
    // stepped in the running walk. Kept apart so the walk reads no more than
    // a list of pointers.
    std::vector<ITickable*> steps;
    std::vector<Slot> slots;  // beside each step, who it is and its turn
    std::size_t order = 0;    // its place in keyList
    std::size_t marked = 0;   // slots not Live
  };
  // Where the running walk is, so a removal knows whether the entry has had
  // its step; the walk writes this instead of a mark on every entry.
  struct Cursor {
    std::size_t bucket = 0;
    std::size_t entry = 0;
  };

  class WalkScope;

  template <typename Step>
  void Walk(const char* hook, Step step);
  bool HadItsStep(const Bucket& bucket, std::size_t slot) const;
  Turn TurnOfReadded(const Bucket& bucket, const ITickable* tickable) const;
  void Tidy();
  static void ReportFailure(ITickable& tickable, const char* hook);

  std::unordered_map<int, Bucket> TickableDict;
  std::vector<int> keyList;
  Cursor cursor_;
  int walking_ = 0;
};

}  // namespace ZorvGame::Core::Runtime::TickManager
