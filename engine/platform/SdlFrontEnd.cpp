/*
 * Owns the SDL window and its GL context, taking events in and showing frames. Open creates both,
 * starts the engine's GL renderer in that context and gives the engine's screen the drawable size.
 * After that PollEvents passes waiting events through the mapper, and Present swaps the buffers.
 * When Create fails it only writes the reason, and the destructor frees whatever was made.
 */
#include "engine/platform/SdlFrontEnd.h"

#include <cstdlib>
#include <string_view>

#include "engine/loop/Engine.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine {

namespace {
// Naming a driver through the environment switches off both checks below.
bool DriverNamed() { return std::getenv("SDL_VIDEODRIVER") != nullptr; }

// Asked first, so that no display library complains on its own.
bool NoDisplay() { return !DriverNamed() && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"); }

// Without a display SDL falls back to drivers that show nothing; they count
// as a window only when asked for by name (tests use the offscreen one).
bool ShowsNothing(std::string_view driver) { return !DriverNamed() && (driver == "offscreen" || driver == "dummy"); }
}  // namespace

std::unique_ptr<SdlFrontEnd> SdlFrontEnd::Open(Engine& engine, int width, int height, std::string& problem) {
  std::unique_ptr<SdlFrontEnd> frontEnd(new SdlFrontEnd());
  if (!frontEnd->Create(width, height, problem)) return nullptr;
  // Needs the context from Create, which SDL leaves current on this thread. On failure the window
  // closes as frontEnd goes out of scope.
  if (!engine.System<GlRenderer>().Start(problem)) return nullptr;
  const SdlEventMapper::Sizes sizes = frontEnd->sizes();
  engine.input().screen().SetSize(sizes.drawableWidth, sizes.drawableHeight);
  return frontEnd;
}

bool SdlFrontEnd::Create(int width, int height, std::string& problem) {
  if (NoDisplay()) {
    problem = "no display";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    problem = std::string("no display (") + SDL_GetError() + ")";
    return false;
  }
  // Set before the remaining checks, so that their early returns still quit the subsystem.
  videoStarted_ = true;
  // Which driver SDL settled on is known only after the video start.
  if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
    problem = "no display";
    return false;
  }
  // These have to be set before the window is created, since SDL picks its pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  window_ = SDL_CreateWindow("Town", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    problem = std::string("no window (") + SDL_GetError() + ")";
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    problem = std::string("no OpenGL ES 3.0 context (") + SDL_GetError() + ")";
    return false;
  }
  // The app paces its frames itself.
  SDL_GL_SetSwapInterval(0);
  return true;
}

SdlFrontEnd::~SdlFrontEnd() {
  // The reverse of the order of making: the context belongs to the window, and both need the video
  // subsystem.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The two sizes differ on a high-density display: 1280 x 720 points may be 2560 x 1440 pixels.
SdlEventMapper::Sizes SdlFrontEnd::sizes() const {
  SdlEventMapper::Sizes sizes;
  SDL_GetWindowSize(window_, &sizes.windowWidth, &sizes.windowHeight);
  SDL_GL_GetDrawableSize(window_, &sizes.drawableWidth, &sizes.drawableHeight);
  return sizes;
}

void SdlFrontEnd::PollEvents(Engine& engine) {
  // Goes first, so lifts held from the last poll reach the input ahead of new events.
  mapper_.StartPoll(engine);
  const SdlEventMapper::Sizes current = sizes();
  SDL_Event event;
  while (SDL_PollEvent(&event)) mapper_.Apply(event, engine, current);
}

void SdlFrontEnd::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
