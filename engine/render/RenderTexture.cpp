/*
 * Sizes the pixel store and keeps one process-wide handle to the active texture.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/object/Handle.h"

namespace engine {

namespace {
Handle<RenderTexture>& Active() {
  static Handle<RenderTexture> active;
  return active;
}
}  // namespace

// Sizes below 1 become 1. The pixel count uses the clamped members, which are declared, and so
// initialised, first.
RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), pixels_(static_cast<std::size_t>(width_) * height_) {}

RenderTexture* RenderTexture::active() { return Active().Get(); }
void RenderTexture::SetActive(RenderTexture* texture) { Active().Reset(texture); }

}  // namespace engine
