#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything the engine owns and hands out handles to: scene objects,
// their components and data assets. Memory is freed only at the end of a frame;
// handles read null from then on.
class Object {
 public:
  // Shared with every handle; cleared when the object is freed.
  struct Life {
    Object* object;
  };

  virtual ~Object();

  int GetInstanceID() const { return instanceId_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Destroy was asked for; the object goes at the end of the frame.
  bool IsPendingDestroy() const { return pendingDestroy_; }
  // Destroy was asked for this object or for the scene object it belongs to:
  // from then on it hears nothing, as if it were gone.
  virtual bool IsBeingDestroyed() const { return pendingDestroy_; }

  const std::shared_ptr<Life>& LifeBlock() const { return life_; }

  // How many objects have been freed so far: a cache of raw pointers to
  // objects only needs to look at their lives again once this has moved.
  static std::uint64_t FreedCount() { return freedCount_; }

 protected:
  Object();
  explicit Object(std::string name);
  // A copy is a new object: new id, new life, same name.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;

 private:
  friend class World;

  static inline std::uint64_t freedCount_ = 0;

  int instanceId_;
  std::string name_;
  bool pendingDestroy_ = false;
  std::shared_ptr<Life> life_;
};

}  // namespace engine
