/*
 * Puts an off-screen framebuffer in place of the current one for as long as an object lives, so
 * that drawing code need not know of it. The constructor saves the bound framebuffer and viewport
 * before binding its own, Create checks the result, ReadInto copies the pixels out while it is
 * still bound, and the destructor puts the saved state back. The same GL context must be current
 * throughout, and targets whose lives overlap must go in reverse order of creation.
 */
#include "engine/render/gl/GlRenderTarget.h"

#include <cstdint>
#include <vector>

#include "engine/render/RenderTexture.h"

namespace engine {

std::unique_ptr<GlRenderTarget> GlRenderTarget::Create(int width, int height, std::string& problem) {
  std::unique_ptr<GlRenderTarget> target(new GlRenderTarget(width, height));
  // The constructor leaves the new framebuffer bound, so the status is its own. On failure the
  // target's destructor still runs and binds the previous framebuffer again.
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) return target;
  problem = "the off-screen framebuffer is incomplete (status " + std::to_string(status) + ")";
  return nullptr;
}

GlRenderTarget::GlRenderTarget(int width, int height) : width_(width), height_(height) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer_);
  glGetIntegerv(GL_VIEWPORT, previousViewport_.data());
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  glViewport(0, 0, width, height);
}

GlRenderTarget::~GlRenderTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer_));
  glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2], previousViewport_[3]);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
}

void GlRenderTarget::ReadInto(RenderTexture& texture) const {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // The smaller of the two sizes bounds each loop, so a mismatch never writes outside the texture.
  for (int y = 0; y < height_ && y < texture.height(); ++y)
    for (int x = 0; x < width_ && x < texture.width(); ++x) {
      // Four bytes a pixel, rows packed: at width 10, pixel (1, 2) starts at byte (2 * 10 + 1) * 4
      // = 84.
      const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 4];
      texture.SetPixel(x, y, {p[0], p[1], p[2], 255});
    }
}

}  // namespace engine
