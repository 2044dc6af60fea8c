/*
 * Creates the mesh and canvas painters in a desktop OpenGL 3.3 core context, so that their shaders
 * are built there and not under OpenGL ES. SetUp opens a small window with such a context and
 * skips the test where none can be had.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/render/gl/GlCanvasPainter.h"
#include "engine/render/gl/GlMeshPainter.h"

namespace engine {
namespace {

// A desktop OpenGL 3.3 core context, where one can be had, to build the
// renderer's shaders with the desktop version line.
class WindowDesktopShaderTest : public ::testing::Test {
 protected:
  // The video driver is set without overwriting, so one already chosen in the environment stays.
  // The GL attributes come before the window because SDL applies them when window and context are
  // created.
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    started_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    window_ = SDL_CreateWindow("shaders", 0, 0, 16, 16, SDL_WINDOW_OPENGL);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) GTEST_SKIP() << "no desktop GL 3.3 context: " << SDL_GetError();
  }
  // This runs after a skip in SetUp too, so each step is undone only if it was reached, in reverse
  // order: context, window, subsystem. The attributes are reset so that later windows in the
  // process do not inherit them.
  void TearDown() override {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (started_) {
      SDL_GL_ResetAttributes();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }

 private:
  bool started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

TEST_F(WindowDesktopShaderTest, TheShadersBuildForDesktopGl) {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  ASSERT_NE(version, nullptr);
  // An ES context names itself in its version string, and building there would say nothing about
  // the desktop version line.
  ASSERT_EQ(std::strstr(version, "OpenGL ES"), nullptr) << version;
  std::string problem;
  EXPECT_TRUE(GlMeshPainter::Create(problem)) << problem;
  EXPECT_TRUE(GlCanvasPainter::Create(problem)) << problem;
}

}  // namespace
}  // namespace engine
