/*
 * Draws canvases in a real window and reads the colours back from the captured frame. A test
 * places panels or labels, calls Capture() and compares chosen pixels with the expected colours,
 * kSky being what shows where nothing is drawn. Rectangles are given as x, y, width and height
 * within the parent, with y growing upwards. The SetUp methods here return early once the base has
 * skipped the test, because there is then no window to build on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

#include "engine/log/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/WindowTest.h"

namespace engine {
namespace {

using WindowCanvasTest = enginetest::WindowTest;

TEST_F(WindowCanvasTest, ImagesAreDrawnInTheirColourCutToTheirFillAndFadedByTheirGroup) {
  Panel("full", hud, {0, 0, 40, 40}, Color::Red());
  // The image spans x 50 to 90, so half a fill ends at 70: the pixel at 60 is green and the one at
  // 80 is sky.
  Panel("half filled", hud, {50, 0, 40, 40}, Color::Green())->SetFillAmount(0.5f);
  Image* faded = Panel("faded", hud, {100, 0, 40, 40}, Color::Red());
  // At alpha 0.5 each channel is the mean of image and sky, for red (255 + sky.r) / 2. The
  // tolerance of 1 takes up the rounding.
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  // Both panels start at x 150, but the higher canvas covers only up to 170, which leaves the blue
  // one visible at 180.
  Panel("below", MakeCanvas("low", -1), {150, 0, 40, 40}, Color::Blue());
  Panel("above", hud, {150, 0, 20, 40}, Color::Red());
  const PngCodec::Image frame = Capture();
  const Color32 sky = Color32::From(kSky);
  ExpectPixels(frame,
               {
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
               },
               1);
}

TEST_F(WindowCanvasTest, WithoutItsFontTheFrameIsDrawnWithoutLabelsAndSaysSoOnce) {
  // The capture has to exist before Start, which is where the warning is logged.
  LogCapture log;
  std::string problem;
  // Start still succeeds when the font cannot be read: labels are lost, the rest is drawn.
  ASSERT_TRUE(renderer().Start(problem, "/no/such/font.ttf")) << problem;
  EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"GlRenderer: cannot read the font "
                                                                   "/no/such/font.ttf; labels are not drawn"});
  Label("gold", hud, {0, 0, kWidth, kHeight}, "12,345", 60)->color = Color::Black();
  const PngCodec::Image frame = Capture();
  // The black label fills the window, so any letters drawn would darken pixels of the middle row.
  for (int x = 0; x < kWidth; x += 4) ASSERT_EQ(At(frame, x, kHeight / 2), Color32::From(kSky)) << x;
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A texture of one row: a red texel, then a green one.
class WindowSpriteTest : public enginetest::WindowTest {
 protected:
  // The sprite is given a pointer to the texture inside the optional, so it must be made anew
  // whenever the texture is replaced.
  void MakeSprite(Color left, Color right) {
    texture.emplace(2, 1, TextureFormat::RGBA32, false);
    texture->SetPixel(0, 0, left);
    texture->SetPixel(1, 0, right);
    sprite = Sprite::Create(&*texture, {0, 0, 2, 1}, {0.5f, 0.5f});
  }
  static void ExpectNear(Color32 seen, Color32 expected) {
    EXPECT_NEAR(seen.r, expected.r, 2);
    EXPECT_NEAR(seen.g, expected.g, 2);
    EXPECT_NEAR(seen.b, expected.b, 2);
  }
  // Declared before the sprite so that it is destroyed after it.
  std::optional<Texture2D> texture;
  std::unique_ptr<Sprite> sprite;
};

// Each texel covers 40 of a panel's 80 pixels. The samples at 10 and 70 lie well away from the
// border at 40, where filtering may mix the two. A tint of 0.5 turns 255 into about 128.
TEST_F(WindowSpriteTest, AnImageDrawsItsSpriteTintedByItsColourAndCutToItsFill) {
  MakeSprite(Color::Red(), Color::Green());
  Panel("plain", hud, {0, 0, 80, 40}, Color::White())->sprite = sprite.get();
  Image* tinted = Panel("tinted", hud, {100, 0, 80, 40}, Color(0.5f, 0.5f, 0.5f));
  tinted->sprite = sprite.get();
  Image* half = Panel("half", hud, {200, 0, 80, 40}, Color::White());
  half->sprite = sprite.get();
  half->SetFillAmount(0.5f);
  Panel("without a sprite", hud, {0, 60, 40, 40}, Color::Blue());
  const PngCodec::Image frame = Capture();
  ExpectPixels(frame,
               {
                   {"its left texel", 10, 20, {255, 0, 0, 255}},
                   {"its right texel", 70, 20, {0, 255, 0, 255}},
                   {"tinted left", 110, 20, {128, 0, 0, 255}},
                   {"tinted right", 170, 20, {0, 128, 0, 255}},
                   {"the filled part shows the left texel", 205, 20, {255, 0, 0, 255}},
                   {"past the fill", 260, 20, Color32::From(kSky)},
                   {"a plain panel", 20, 80, {0, 0, 255, 255}},
               },
               2);
}

// The optional builds the second texture at the address of the first. An upload remembered by
// address alone would still show red, so the first capture is needed to have the red one uploaded.
TEST_F(WindowSpriteTest, ANewTextureWhereAFreedOneWasIsUploadedAfresh) {
  MakeSprite(Color::Red(), Color::Red());
  Image* image = Panel("image", hud, {0, 0, 80, 40}, Color::White());
  image->sprite = sprite.get();
  ExpectNear(At(Capture(), 40, 20), {255, 0, 0, 255});
  // The sprite goes first because it points at the texture.
  sprite.reset();
  texture.reset();
  MakeSprite(Color::Green(), Color::Green());  // in the same storage
  image->sprite = sprite.get();
  ExpectNear(At(Capture(), 40, 20), {0, 255, 0, 255});
}

// A scroll view of 100 x 60 at (50, 50) whose content, taller than it, holds a
// red panel reaching past its viewport on every side.
class WindowScrollMaskTest : public enginetest::WindowTest {
 protected:
  // The view covers x 50 to 150 and y 50 to 110 of the window, while the row runs from x 10 to
  // 190. The images of view and content are switched off, so the red comes from the row alone.
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    view = MakeWidget("view", hud, {50, 50, 100, 60});
    view->GetComponent<Image>()->SetEnabled(false);
    scroll = view->AddComponent<ScrollRect>();
    content = MakeWidget("content", view, {0, -140, 100, 200});
    content->GetComponent<Image>()->SetEnabled(false);
    scroll->content = content->GetComponent<RectTransform>();
    Panel("row", content, {-40, 0, 180, 200}, Color::Red());
  }
  GameObject* view = nullptr;
  GameObject* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(WindowScrollMaskTest, ContentIsSeenOnlyInsideItsViewport) {
  const PngCodec::Image frame = Capture();
  const Color32 red{255, 0, 0, 255};
  const Color32 sky = Color32::From(kSky);
  // The samples sit close to the viewport's borders: at the right edge, 150, the pixel at 149 is
  // red and the one at 151 is sky.
  ExpectPixels(frame, {
                          {"inside", 100, 80, red},
                          {"just inside the left edge", 50, 80, red},
                          {"left of it", 48, 80, sky},
                          {"just inside the right edge", 149, 80, red},
                          {"right of it", 151, 80, sky},
                          {"below it", 100, 48, sky},
                          {"above it", 100, 112, sky},
                          {"just inside the top", 100, 109, red},
                      });
}

// The inner view spans x 110 to 210 and the outer one 50 to 150, so green may show only from 110
// to 150. If the inner cut replaced the outer one, the pixel at 155 would be green.
TEST_F(WindowScrollMaskTest, AScrollViewInsideAnotherIsCutToBothViewports) {
  GameObject* inner = MakeWidget("inner", content, {60, 0, 100, 200});
  inner->GetComponent<Image>()->SetEnabled(false);
  inner->AddComponent<ScrollRect>();
  Panel("wide", inner, {-100, 0, 300, 200}, Color::Green());
  const PngCodec::Image frame = Capture();
  const struct {
    const char* name;
    int x;
    Color32 expected;
  } cases[] = {
      {"the outer view's content left of the inner view", 100, {255, 0, 0, 255}},
      {"inside both", 130, {0, 255, 0, 255}},
      {"inside the inner view only", 155, Color32::From(kSky)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(At(frame, c.x, 80), c.expected);
  }
}

TEST_F(WindowCanvasTest, ColourTagsColourTheirLettersOnlyWhereTheLabelHasRichTextOn) {
  // How many pixels are red and how many dark.
  const auto count = [&](bool rich) {
    Text* label = Label("label", hud, {0, 0, kWidth, kHeight}, "<color=#FF0000>MM</color>MM", 60);
    label->color = Color::Black();
    label->richText = rich;
    const PngCodec::Image frame = Capture();
    // The label is hidden after its capture, or it would still be in the frame of the next call.
    label->gameObject()->SetActive(false);
    std::pair<int, int> seen{0, 0};
    for (int x = 0; x < kWidth; ++x)
      for (int y = 0; y < kHeight; ++y) {
        const Color32 pixel = At(frame, x, y);
        // Each comparison adds 0 or 1. Pixels blended at the edges of letters can fall into
        // neither count.
        seen.first += pixel.r > 200 && pixel.g < 60 && pixel.b < 60;
        seen.second += pixel.r < 60 && pixel.g < 60 && pixel.b < 60;
      }
    return seen;
  };
  const auto [redWithTags, darkWithTags] = count(true);
  EXPECT_GT(redWithTags, 100);
  EXPECT_GT(darkWithTags, 100) << "the untagged letters keep the label's colour";
  const auto [redAsTyped, darkAsTyped] = count(false);
  EXPECT_EQ(redAsTyped, 0);
  // With rich text off, the tags add black letters and the tagged ones turn black too, so the dark
  // count must grow.
  EXPECT_GT(darkAsTyped, darkWithTags) << "the tags are drawn as letters";
}

// A sign of 2 m by 1 m (200 by 100 units of a centimetre) 10 m in front of the
// camera, which sees 11.5 m of height over the window's 180 pixels.
class WindowWorldCanvasTest : public enginetest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    // The sign stays at the origin, which puts it 10 m ahead of the camera.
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
  // A metre takes 180 / 11.5, about 15.7 pixels. The right edge, 1 m out, lies between the samples
  // at 13 and 18; the top, half a metre up, is at about 7.8, between 6 and 10.
  ExpectPixels(frame, {{"its middle", kWidth / 2, kHeight / 2, red},
                       {"near its right edge (15 px out)", kWidth / 2 + 13, kHeight / 2, red},
                       {"past its right edge", kWidth / 2 + 18, kHeight / 2, sky},
                       {"near its top (8 px up)", kWidth / 2, kHeight / 2 + 6, red},
                       {"past its top", kWidth / 2, kHeight / 2 + 10, sky}});
}

TEST_F(WindowWorldCanvasTest, ACanvasBehindTheCameraIsNotDrawn) {
  // This is as far behind the camera as the sign was in front. Projected without a check of its
  // side, it would appear at the same size, some 31 by 16 pixels, which a grid of 8 pixels cannot
  // miss.
  sign->transform()->SetPosition({0, 0, -20});
  const PngCodec::Image frame = Capture();
  for (int x = 0; x < kWidth; x += 8)
    for (int y = 0; y < kHeight; y += 8) ASSERT_EQ(At(frame, x, y), Color32::From(kSky)) << x << "," << y;
}

}  // namespace
}  // namespace engine
