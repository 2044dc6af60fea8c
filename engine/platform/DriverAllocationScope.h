#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

// While one lives, what the GL driver allocates for itself (and keeps to the
// end of the run, past any cleanup we can ask of it) is not counted as a leak
// by a sanitizer build's leak checker. Nothing in other builds.
class DriverAllocationScope {
#if defined(__SANITIZE_ADDRESS__)
  __lsan::ScopedDisabler notCounted_;
#endif
};

}  // namespace engine
