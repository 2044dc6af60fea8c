#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/TextureFormat.h"

namespace engine {

// PNG encoding and decoding on libpng. Pixel rows are bottom-up, the way
// textures keep them; the PNG itself is top-down as the format says.
class PngCodec {
 public:
  struct Image {
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::RGBA32;
    std::vector<std::uint8_t> pixels;
  };
  struct Decoded {
    bool ok = false;
    Image image;
    std::string error;
  };

  // Empty when the image does not hold width x height pixels of its format.
  static std::vector<std::uint8_t> Encode(const Image& image);
  // Always RGBA32. The header is read first: an image wider or taller than the
  // limits is refused before any pixel memory is taken.
  static Decoded Decode(std::span<const std::uint8_t> png, int maxWidth, int maxHeight);
};

}  // namespace engine
