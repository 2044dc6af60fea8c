#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/GoldenImage.h"
#include "support/TempFolder.h"
#include "support/WindowTest.h"

namespace engine {
namespace {

constexpr Color kSky{0.2f, 0.4f, 0.8f, 1.0f};

class WindowCanvasTest : public enginetest::WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped())
      return;
    GameObject *camera = world().CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>()->backgroundColor = kSky;
    hud = MakeCanvas("hud", 0);
  }

  // The next frame, drawn and read back.
  PngCodec::Image Capture() {
    renderer().CaptureNextFrame(FramePath());
    Frame();
    std::ifstream in(FramePath(), std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), {}};
    return PngCodec::Decode(png, 4096, 4096).image;
  }
  std::string FramePath() const { return folder.File("frame.png"); }

  static Color32 At(const PngCodec::Image &image, int x, int y) {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
         static_cast<std::size_t>(x)) *
        4;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2],
            image.pixels[i + 3]};
  }
  Image *Panel(const std::string &name, GameObject *parent, Rect rect,
               Color color) {
    auto *image = MakeWidget(name, parent, rect)->GetComponent<Image>();
    image->color = color;
    return image;
  }
  Text *Label(const std::string &name, GameObject *parent, Rect rect,
              const std::string &text, int size) {
    GameObject *object = MakeWidget(name, parent, rect);
    object->GetComponent<Image>()->SetEnabled(false);
    auto *label = object->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    return label;
  }

  enginetest::TempFolder folder;
  GameObject *hud = nullptr;
};

TEST_F(WindowCanvasTest,
       ImagesAreDrawnInTheirColourCutToTheirFillAndFadedByTheirGroup) {
  Panel("full", hud, {0, 0, 40, 40}, Color::Red());
  Panel("half filled", hud, {50, 0, 40, 40}, Color::Green())
      ->SetFillAmount(0.5f);
  Image *faded = Panel("faded", hud, {100, 0, 40, 40}, Color::Red());
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Panel("below", MakeCanvas("low", -1), {150, 0, 40, 40}, Color::Blue());
  Panel("above", hud, {150, 0, 20, 40}, Color::Red());
  const PngCodec::Image frame = Capture();
  const Color32 sky = Color32::From(kSky);
  const struct {
    const char *name;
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
       {static_cast<std::uint8_t>((255 + sky.r) / 2),
        static_cast<std::uint8_t>(sky.g / 2),
        static_cast<std::uint8_t>(sky.b / 2), 255}},
      {"the higher canvas on top", 160, 20, {255, 0, 0, 255}},
      {"the lower canvas where it is free", 180, 20, {0, 0, 255, 255}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const Color32 seen = At(frame, c.x, c.y);
    EXPECT_NEAR(seen.r, c.expected.r, 1);
    EXPECT_NEAR(seen.g, c.expected.g, 1);
    EXPECT_NEAR(seen.b, c.expected.b, 1);
  }
}

TEST_F(WindowCanvasTest, TheTestSceneMatchesItsGoldenImage) {
  GameObject *bar = MakeWidget("top bar", hud, {10, 130, 140, 40});
  bar->GetComponent<Image>()->color = {0.27f, 0.33f, 0.42f, 1};
  Label("gold", bar, {0, 0, 140, 40}, "12,345", 22);
  Panel("progress", hud, {10, 110, 140, 10}, {0.95f, 0.77f, 0.2f, 1})
      ->SetFillAmount(0.6f);
  GameObject *popup =
      MakeWidget("popup", MakeCanvas("popup canvas", 3), {170, 20, 140, 100});
  popup->GetComponent<Image>()->color = {1, 1, 1, 1};
  popup->AddComponent<CanvasGroup>()->alpha = 0.8f;
  Label("message", popup, {0, 0, 140, 100}, "Day 3 08:15\nPERFECT x12", 16)
      ->color = {0.8f, 0.1f, 0.1f, 1};
  renderer().CaptureNextFrame(FramePath());
  Frame();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("canvas-scene", FramePath()));
}

TEST_F(WindowCanvasTest,
       WithoutItsFontTheFrameIsDrawnWithoutLabelsAndSaysSoOnce) {
  LogCapture log;
  std::string problem;
  ASSERT_TRUE(renderer().Start(problem, "/no/such/font.ttf")) << problem;
  EXPECT_EQ(
      log.Texts(LogLevel::Warning),
      std::vector<std::string>{"GlRenderer: cannot read the font "
                               "/no/such/font.ttf; labels are not drawn"});
  Label("gold", hud, {0, 0, kWidth, kHeight}, "12,345", 60)->color =
      Color::Black();
  const PngCodec::Image frame = Capture();
  for (int x = 0; x < kWidth; x += 4)
    ASSERT_EQ(At(frame, x, kHeight / 2), Color32::From(kSky)) << x;
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

} // namespace
} // namespace engine
