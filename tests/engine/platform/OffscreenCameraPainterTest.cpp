// A camera's view drawn through GL with no window, and the software view where GL is missing.
#include <GLES3/gl3.h>

#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "engine/platform/OffscreenCameraPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Color32;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A painter on a machine whose GL driver is missing; counts how often it was asked to open one.
class NoGlPainter : public engine::OffscreenCameraPainter {
 public:
  NoGlPainter()
      : OffscreenCameraPainter([this](std::string& problem) {
          ++opened;
          problem = "no driver";
          return std::unique_ptr<engine::EglContext>();
        }) {}
  int opened = 0;
};

// A red box of 2 m, seen from 6 m in front of it on a square target of 256 pixels.
class OffscreenCameraPainterTest : public enginetest::EngineTest {
 protected:
  static constexpr engine::Color kSky{0.2f, 0.4f, 0.8f, 1.0f};

  OffscreenCameraPainterTest() {
    camera = world().CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0, 0, -6});
    camera->backgroundColor = kSky;
    camera->SetTargetTexture(&target);
    red.SetColor(engine::Color::Red());
    auto* box = world().CreateObject("Box")->AddComponent<engine::MeshRenderer>();
    box->SetMesh(std::make_shared<engine::Mesh>(engine::MeshPrimitives::Create(engine::PrimitiveType::Box, {2, 2, 2})));
    box->SetSharedMaterial(&red);
  }

  // Half way between the box's centre and its right edge, where the software view's dot does not reach.
  Color32 OnTheFace() const { return target.Pixel(150, 128); }
  static bool Reddish(Color32 c) { return c.r > 120 && c.g < 40 && c.b < 40; }

  engine::RenderTexture target{256, 256};
  engine::Camera* camera = nullptr;
  engine::Material red;
};

TEST_F(OffscreenCameraPainterTest, TheViewIsDrawnThroughGlWithTheBoxFaceInTheMiddleAndTheSkyRound) {
  engine.System<engine::OffscreenCameraPainter>();
  camera->Render();
  if (log.Count(engine::LogLevel::Warning) > 0) GTEST_SKIP() << log.Texts(engine::LogLevel::Warning)[0];
  EXPECT_TRUE(Reddish(target.Pixel(128, 128)));
  EXPECT_TRUE(Reddish(OnTheFace())) << "the whole face, not a dot at the box's centre";
  const Color32 sky = Color32::From(kSky);
  for (const auto& [x, y] : {std::pair{0, 0}, {255, 0}, {0, 255}, {255, 255}}) EXPECT_EQ(target.Pixel(x, y), sky);
  GLint bound = -1;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  EXPECT_EQ(bound, 0) << "the off-screen framebuffer is let go once read back";

  // A second view in the same context, after the first target was freed, still draws.
  target.Fill(Color32{0, 0, 0, 255});
  camera->Render();
  EXPECT_TRUE(Reddish(OnTheFace()));
}

TEST_F(OffscreenCameraPainterTest, WithNoGlTheSoftwareViewIsDrawnAndThatIsSaidOnce) {
  const NoGlPainter& painter = engine.System<NoGlPainter>();
  camera->Render();
  camera->Render();
  EXPECT_EQ(target.Pixel(128, 128), Color32::From(engine::Color::Red())) << "the software view's dot";
  EXPECT_EQ(OnTheFace(), Color32::From(kSky));
  EXPECT_EQ(painter.opened, 1);
  EXPECT_THAT(
      log.Texts(engine::LogLevel::Warning),
      ElementsAre(HasSubstr("OffscreenCameraPainter: no off-screen GL (no driver); cameras draw their software view")));
}

}  // namespace
