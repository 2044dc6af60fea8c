/*
 * Opens an OpenGL ES 3.0 context bound to no surface. Open runs Create, which takes display, API,
 * context and making current in that order and writes the step that failed into problem. A
 * half-made object is simply dropped, because the destructor goes by display_ and context_ to see
 * how far it got.
 */
#include "engine/platform/EglContext.h"

#include <EGL/eglext.h>

namespace engine {

namespace {
// The surfaceless display needs no X server or device node; the default display is the next best.
EGLDisplay OpenDisplay() {
  // An extension's entry point has to be looked up at run time, and may be null.
  const auto platformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (platformDisplay) {
    const EGLDisplay surfaceless = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (surfaceless != EGL_NO_DISPLAY) return surfaceless;
  }
  return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

// eglGetError also resets the error, so call this once, straight after the failing step.
std::string Failure(const char* step) {
  return std::string(step) + " failed (EGL error " + std::to_string(eglGetError()) + ")";
}
}  // namespace

std::unique_ptr<EglContext> EglContext::Open(std::string& problem) {
  std::unique_ptr<EglContext> opened(new EglContext());
  if (!opened->Create(problem)) return nullptr;
  return opened;
}

bool EglContext::Create(std::string& problem) {
  display_ = OpenDisplay();
  if (display_ == EGL_NO_DISPLAY) {
    problem = "no EGL display";
    return false;
  }
  if (!eglInitialize(display_, nullptr, nullptr)) {
    problem = Failure("eglInitialize");
    // Cleared so that the destructor does not touch a display that was never initialised.
    display_ = EGL_NO_DISPLAY;
    return false;
  }
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    problem = Failure("eglBindAPI");
    return false;
  }
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  // With no surface to match, the context needs no framebuffer config.
  context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
  if (context_ == EGL_NO_CONTEXT) {
    problem = Failure("eglCreateContext");
    return false;
  }
  if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
    problem = Failure("eglMakeCurrent");
    return false;
  }
  return true;
}

EglContext::~EglContext() {
  if (display_ == EGL_NO_DISPLAY) return;
  // Released first, since a context that is still current is only marked for destruction.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
  eglTerminate(display_);
  eglReleaseThread();
}

}  // namespace engine
