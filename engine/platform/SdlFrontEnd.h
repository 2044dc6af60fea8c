#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/FrontEnd.h"
#include "engine/platform/SdlEventMapper.h"

namespace engine {

// A desktop window on SDL2 with an OpenGL ES 3.0 context. The engine's screen
// follows its drawable size; frames are drawn by the GL renderer it starts in
// the engine, and shown at Present. It must outlive the engine, whose renderer
// frees its GL objects in this window's context.
class SdlFrontEnd : public FrontEnd {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  // A window of width x height points drawing the engine's frames, or none with
  // the reason: no display, no window, no GL context or no renderer.
  static std::unique_ptr<SdlFrontEnd> Open(Engine& engine, int width, int height, std::string& problem);
  ~SdlFrontEnd() override;
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  void PollEvents(Engine& engine) override;
  void Present() override;

  SdlEventMapper::Sizes sizes() const;
  std::uint32_t windowId() const { return SDL_GetWindowID(window_); }

 private:
  SdlFrontEnd() = default;
  bool Create(int width, int height, std::string& problem);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool videoStarted_ = false;
  SdlEventMapper mapper_;
};

}  // namespace engine
