#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <memory>
#include <string>

namespace engine {

class RenderTexture;

// An off-screen framebuffer of RGBA colour and 16-bit depth, bound with its
// viewport while it lives. When it goes its buffers are freed and the
// framebuffer and viewport bound before it are bound again.
class GlRenderTarget {
 public:
  // None, with the reason, when the driver cannot make it.
  static std::unique_ptr<GlRenderTarget> Create(int width, int height, std::string& problem);
  ~GlRenderTarget();
  GlRenderTarget(const GlRenderTarget&) = delete;
  GlRenderTarget& operator=(const GlRenderTarget&) = delete;

  // What was drawn, copied into texture (same size), rows bottom-up, opaque.
  void ReadInto(RenderTexture& texture) const;

 private:
  GlRenderTarget(int width, int height);

  int width_;
  int height_;
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depth_ = 0;
  GLint previousFramebuffer_ = 0;
  std::array<GLint, 4> previousViewport_{};
};

}  // namespace engine
