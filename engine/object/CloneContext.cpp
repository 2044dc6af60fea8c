#include "engine/object/CloneContext.h"

namespace engine {

namespace {
CloneContext*& Current() {
  static CloneContext* current = nullptr;
  return current;
}
}  // namespace

CloneContext::CloneContext() : previous_(Current()) { Current() = this; }

CloneContext::~CloneContext() { Current() = previous_; }

CloneContext* CloneContext::Active() { return Current(); }

Object* CloneContext::CopyOf(const Object* original) const {
  const auto it = copies_.find(original);
  return it == copies_.end() ? nullptr : it->second;
}

void CloneContext::Finish() {
  // Fixups belong to this copy only; the context is no longer active for them.
  Current() = previous_;
  for (auto& fixup : fixups_) fixup(*this);
  fixups_.clear();
  Current() = this;
}

}  // namespace engine
