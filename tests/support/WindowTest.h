#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/SdlFrontEnd.h"
#include "engine/render/Camera.h"
#include "engine/render/Color32.h"
#include "engine/render/PngCodec.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"
#include "tests/engine/ui/UiFixture.h"

namespace enginetest {

// Holds the window, so that it is made before the engine and closed after it.
struct WindowHolder {
  std::unique_ptr<engine::SdlFrontEnd> window;
};

// The engine of UiFixture drawing into a small window on SDL's offscreen
// driver (no display needed), with a main camera showing the sky and a canvas
// to put widgets on; skipped where no window can be made. Suites named
// Window... run with the GL driver's leaks at exit ignored.
class WindowTest : protected WindowHolder, public engine::UiFixture {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;
  static constexpr engine::Color kSky{0.2f, 0.4f, 0.8f, 1.0f};

  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string problem;
    window = engine::SdlFrontEnd::Open(engine, kWidth, kHeight, problem);
    if (!window) GTEST_SKIP() << "no window: " << problem;
    engine::GameObject* object = world().CreateObject("Main Camera");
    object->SetTag("MainCamera");
    camera = object->AddComponent<engine::Camera>();
    camera->backgroundColor = kSky;
    hud = MakeCanvas("hud", 0);
  }

  engine::GlRenderer& renderer() { return engine.System<engine::GlRenderer>(); }

  // The next frame, drawn and written to FramePath().
  void CaptureFrame() {
    renderer().CaptureNextFrame(FramePath());
    Frame();
  }
  // The next frame, drawn and read back.
  engine::PngCodec::Image Capture() {
    CaptureFrame();
    std::ifstream in(FramePath(), std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), {}};
    return engine::PngCodec::Decode(png, kWidth, kHeight).image;
  }
  std::string FramePath() const { return folder.File("frame.png"); }
  // A pixel, x and y from the lower left.
  static engine::Color32 At(const engine::PngCodec::Image& image, int x, int y) {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]};
  }
  // A point of a frame, x and y from the lower left, and the colour it must show.
  struct Pixel {
    const char* name;
    int x, y;
    engine::Color32 expected;
  };
  // Each point shows its colour: exactly, or with a tolerance on red, green and blue.
  static void ExpectPixels(const engine::PngCodec::Image& frame, const std::vector<Pixel>& pixels, int tolerance = 0) {
    for (const Pixel& pixel : pixels) {
      SCOPED_TRACE(pixel.name);
      const engine::Color32 seen = At(frame, pixel.x, pixel.y);
      if (tolerance == 0) {
        EXPECT_EQ(seen, pixel.expected);
        continue;
      }
      EXPECT_NEAR(seen.r, pixel.expected.r, tolerance);
      EXPECT_NEAR(seen.g, pixel.expected.g, tolerance);
      EXPECT_NEAR(seen.b, pixel.expected.b, tolerance);
    }
  }

  engine::Image* Panel(const std::string& name, engine::GameObject* parent, engine::Rect rect, engine::Color color) {
    auto* image = MakeWidget(name, parent, rect)->GetComponent<engine::Image>();
    image->color = color;
    return image;
  }
  engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Rect rect, const std::string& text,
                      int size) {
    engine::GameObject* object = MakeWidget(name, parent, rect);
    object->GetComponent<engine::Image>()->SetEnabled(false);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    return label;
  }

  TempFolder folder;
  engine::Camera* camera = nullptr;
  engine::GameObject* hud = nullptr;
};

}  // namespace enginetest
