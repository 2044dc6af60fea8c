#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/PngCodec.h"

namespace enginetest {

// Frames compared with their golden images in tests/golden: at most 0.1% of
// the pixels may differ by more than 2% in a channel (another rasteriser
// differs that much at edges). After an intended change of the picture,
// `TOWN_UPDATE_GOLDEN=1 ctest --preset dev -R Window` writes them anew.
class GoldenImage {
 public:
  static ::testing::AssertionResult Matches(const std::string& name, const std::string& framePath) {
    const std::filesystem::path golden = std::filesystem::path(TOWN_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
    const std::vector<std::uint8_t> frame = Read(framePath);
    if (frame.empty()) return ::testing::AssertionFailure() << "no frame was written to " << framePath;
    // Kept where a failure can be looked at after the test's folder is gone.
    const std::filesystem::path kept = std::filesystem::temp_directory_path() / ("town-frame-" + name + ".png");
    std::filesystem::copy_file(framePath, kept, std::filesystem::copy_options::overwrite_existing);
    if (const char* update = std::getenv("TOWN_UPDATE_GOLDEN"); update && std::string(update) == "1") {
      std::filesystem::copy_file(framePath, golden, std::filesystem::copy_options::overwrite_existing);
      return ::testing::AssertionSuccess();
    }
    const auto expected = engine::PngCodec::Decode(Read(golden.string()), kMaxSide, kMaxSide);
    const auto actual = engine::PngCodec::Decode(frame, kMaxSide, kMaxSide);
    if (!expected.ok) return ::testing::AssertionFailure() << "no golden image " << golden << "; the frame is " << kept;
    if (!actual.ok) return ::testing::AssertionFailure() << "the frame " << kept << " is not a PNG";
    if (expected.image.width != actual.image.width || expected.image.height != actual.image.height)
      return ::testing::AssertionFailure()
             << "the frame is " << actual.image.width << "x" << actual.image.height << ", the golden image "
             << expected.image.width << "x" << expected.image.height;
    const std::size_t pixels = expected.image.pixels.size() / 4;
    const std::size_t differing = Differing(expected.image.pixels, actual.image.pixels);
    if (differing * 1000 <= pixels) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " of " << pixels << " pixels differ from " << golden
                                         << "; the frame is " << kept;
  }

 private:
  static constexpr int kMaxSide = 4096;
  static constexpr int kTolerance = 5;  // 2% of 255

  static std::vector<std::uint8_t> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  static std::size_t Differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::size_t count = 0;
    for (std::size_t i = 0; i + 3 < a.size(); i += 4) {
      bool differs = false;
      for (std::size_t c = 0; c < 4; ++c) differs = differs || std::abs(int(a[i + c]) - int(b[i + c])) > kTolerance;
      count += differs ? 1 : 0;
    }
    return count;
  }
};

}  // namespace enginetest
