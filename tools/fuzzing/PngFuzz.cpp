// Any bytes either fail to decode or give an image within the limits that
// encodes and decodes to the same pixels.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/render/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using engine::PngCodec;
  const PngCodec::Decoded decoded = PngCodec::Decode(std::span(data, size), 256, 256);
  if (!decoded.ok) return 0;
  if (decoded.image.width > 256 || decoded.image.height > 256) std::abort();
  const PngCodec::Decoded again = PngCodec::Decode(PngCodec::Encode(decoded.image), 256, 256);
  if (!again.ok || again.image.pixels != decoded.image.pixels) std::abort();
  return 0;
}
