#pragma once

#include <EGL/egl.h>

#include <memory>
#include <string>

namespace engine {

// An OpenGL ES 3.0 context with no window and no surface (EGL's surfaceless
// platform where the driver has it, as Mesa does), current from its opening
// until it closes. What is drawn in it goes to framebuffers of its user's own.
class EglContext {
 public:
  // None, with the reason, where the machine has no such context.
  static std::unique_ptr<EglContext> Open(std::string& problem);
  ~EglContext();
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

 private:
  EglContext() = default;
  bool Create(std::string& problem);

  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace engine
