#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/WindowTest.h"

namespace engine {
namespace {

using WindowCanvasTest = enginetest::WindowTest;

TEST_F(WindowCanvasTest, ImagesAreDrawnInTheirColourCutToTheirFillAndFadedByTheirGroup) {
  Panel("full", hud, {0, 0, 40, 40}, Color::Red());
  Panel("half filled", hud, {50, 0, 40, 40}, Color::Green())->SetFillAmount(0.5f);
  Image* faded = Panel("faded", hud, {100, 0, 40, 40}, Color::Red());
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Panel("below", MakeCanvas("low", -1), {150, 0, 40, 40}, Color::Blue());
  Panel("above", hud, {150, 0, 20, 40}, Color::Red());
  const PngCodec::Image frame = Capture();
  const Color32 sky = Color32::From(kSky);
  const struct {
    const char* name;
    int x, y;
    Color32 expected;
  } cases[] = {
      {"inside the image", 20, 20, {255, 0, 0, 255}},
      {"beside it", 45, 20, sky},
      {"the filled half", 60, 20, {0, 255, 0, 255}},
      {"the unfilled half", 80, 20, sky},
      {"half faded over the sky",
       120,
       20,
       {static_cast<std::uint8_t>((255 + sky.r) / 2), static_cast<std::uint8_t>(sky.g / 2),
        static_cast<std::uint8_t>(sky.b / 2), 255}},
      {"the higher canvas on top", 160, 20, {255, 0, 0, 255}},
      {"the lower canvas where it is free", 180, 20, {0, 0, 255, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Color32 seen = At(frame, c.x, c.y);
    EXPECT_NEAR(seen.r, c.expected.r, 1);
    EXPECT_NEAR(seen.g, c.expected.g, 1);
    EXPECT_NEAR(seen.b, c.expected.b, 1);
  }
}

TEST_F(WindowCanvasTest, WithoutItsFontTheFrameIsDrawnWithoutLabelsAndSaysSoOnce) {
  LogCapture log;
  std::string problem;
  ASSERT_TRUE(renderer().Start(problem, "/no/such/font.ttf")) << problem;
  EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"GlRenderer: cannot read the font "
                                                                   "/no/such/font.ttf; labels are not drawn"});
  Label("gold", hud, {0, 0, kWidth, kHeight}, "12,345", 60)->color = Color::Black();
  const PngCodec::Image frame = Capture();
  for (int x = 0; x < kWidth; x += 4) ASSERT_EQ(At(frame, x, kHeight / 2), Color32::From(kSky)) << x;
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A sign of 2 m by 1 m (200 by 100 units of a centimetre) 10 m in front of the
// camera, which sees 11.5 m of height over the window's 180 pixels.
class WindowWorldCanvasTest : public enginetest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    camera->transform()->SetPosition({0, 0, -10});
    sign = world().CreateObject("sign");
    sign->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    auto* rect = sign->AddComponent<RectTransform>();
    rect->sizeDelta = {200, 100};
    sign->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    Panel("board", sign, {0, 0, 200, 100}, Color::Red());
  }
  GameObject* sign = nullptr;
};

TEST_F(WindowWorldCanvasTest, ACanvasInTheWorldIsDrawnWhereItStandsAtItsSize) {
  const PngCodec::Image frame = Capture();
  const Color32 red{255, 0, 0, 255};
  const Color32 sky = Color32::From(kSky);
  const struct {
    const char* name;
    int x, y;
    Color32 expected;
  } cases[] = {{"its middle", kWidth / 2, kHeight / 2, red},
               {"near its right edge (15 px out)", kWidth / 2 + 13, kHeight / 2, red},
               {"past its right edge", kWidth / 2 + 18, kHeight / 2, sky},
               {"near its top (8 px up)", kWidth / 2, kHeight / 2 + 6, red},
               {"past its top", kWidth / 2, kHeight / 2 + 10, sky}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(At(frame, c.x, c.y), c.expected);
  }
}

TEST_F(WindowWorldCanvasTest, ACanvasBehindTheCameraIsNotDrawn) {
  sign->transform()->SetPosition({0, 0, -20});
  const PngCodec::Image frame = Capture();
  for (int x = 0; x < kWidth; x += 8)
    for (int y = 0; y < kHeight; y += 8) ASSERT_EQ(At(frame, x, y), Color32::From(kSky)) << x << "," << y;
}

}  // namespace
}  // namespace engine
