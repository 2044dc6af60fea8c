#include "engine/object/CastCache.h"

namespace engine {

void CastCache::Learn(const std::type_info& type, std::ptrdiff_t offset) {
  // Kept at most half full, so every probe ends on an empty slot soon.
  if (2 * (used_ + 1) > slots_.size()) Grow();
  Entry& slot = Slot(type);
  if (!slot.type) ++used_;
  slot = {&type, offset};
}

void CastCache::Grow() {
  std::vector<Entry> old(2 * slots_.size());
  old.swap(slots_);
  --shift_;
  used_ = 0;
  for (const Entry& entry : old)
    if (entry.type) Learn(*entry.type, entry.offset);
}

}  // namespace engine
