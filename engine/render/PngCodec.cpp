/*
 * Turns bottom-up pixel buffers into PNG bytes and back through libpng's simplified png_image
 * interface. Encode and Decode each zero a png_image and set its version before the first libpng
 * call, then use a negative row stride to flip between memory order and PNG order. Decode's error
 * exits go through Failure, which also releases what libpng holds.
 */
#include "engine/render/PngCodec.h"

#include <png.h>

#include <cstring>

namespace engine {

namespace {

std::uint32_t PngFormat(TextureFormat format) { return format == TextureFormat::RGBA32 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB; }

// Negative: rows run bottom-up in memory.
png_int_32 BottomUpStride(int width, TextureFormat format) { return -static_cast<png_int_32>(width * BytesPerPixel(format)); }

// Builds the error text before freeing the image, adding libpng's own message when it left one, as
// in "broken PNG: ...".
PngCodec::Decoded Failure(png_image& image, const std::string& what) {
  PngCodec::Decoded result;
  result.error = what + (image.message[0] ? std::string(": ") + image.message : std::string());
  png_image_free(&image);
  return result;
}

}  // namespace

std::vector<std::uint8_t> PngCodec::Encode(const Image& source) {
  if (source.width <= 0 || source.height <= 0 ||
      source.pixels.size() != static_cast<std::size_t>(source.width) * source.height * BytesPerPixel(source.format))
    return {};
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(source.width);
  image.height = static_cast<png_uint_32>(source.height);
  image.format = PngFormat(source.format);
  const png_int_32 stride = BottomUpStride(source.width, source.format);
  png_alloc_size_t size = 0;
  // With a null buffer libpng only works out the byte count; the second call, given the same
  // pixels and stride, writes into a vector of that size.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, source.pixels.data(), stride, nullptr)) return {};
  std::vector<std::uint8_t> png(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, source.pixels.data(), stride, nullptr)) return {};
  png.resize(size);
  return png;
}

PngCodec::Decoded PngCodec::Decode(std::span<const std::uint8_t> png, int maxWidth, int maxHeight) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png.empty() || !png_image_begin_read_from_memory(&image, png.data(), png.size()))
    return Failure(image, "not a PNG");
  if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxWidth) ||
      image.height > static_cast<png_uint_32>(maxHeight))
    return Failure(image, "PNG of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                              " is over the limit of " + std::to_string(maxWidth) + " x " + std::to_string(maxHeight));
  // Must be set before PNG_IMAGE_SIZE, which computes from the format: 2 x 3 pixels take 24 bytes
  // here. libpng converts other colour types to it.
  image.format = PNG_FORMAT_RGBA;
  Decoded result;
  result.image.width = static_cast<int>(image.width);
  result.image.height = static_cast<int>(image.height);
  result.image.pixels.resize(PNG_IMAGE_SIZE(image));
  // Finishing the read also releases libpng's state, so success needs no png_image_free.
  if (!png_image_finish_read(&image, nullptr, result.image.pixels.data(),
                             BottomUpStride(result.image.width, TextureFormat::RGBA32), nullptr))
    return Failure(image, "broken PNG");
  result.ok = true;
  return result;
}

}  // namespace engine
