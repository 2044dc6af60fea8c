/*
 * Keeps a texture's pixels as one tightly packed byte array, 3 or 4 bytes a pixel, and does all
 * reads and writes on the CPU. Pixel access runs through CheckReadable and Offset; ReadPixels
 * pulls from the active RenderTexture, and PNG work is handed to PngCodec. Width, height, format
 * and the array size must change together, as Reinitialize and LoadImage do.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderTexture.h"

namespace engine {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(0), height_(0), format_(format), mipmaps_(mipChain) {
  Reinitialize(width, height, format, mipChain);
}

// Old pixels are dropped and the new ones are black, opaque in RGBA32. The readable flag is left
// as it was.
void Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  format_ = format;
  mipmaps_ = mipChain;
  pixels_.assign(static_cast<std::size_t>(width_) * height_ * BytesPerPixel(format_), 0);
  if (format_ == TextureFormat::RGBA32)
    for (std::size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
}

bool Texture2D::CheckReadable(const char* what) const {
  if (readable_) return true;
  Log::WarningF("Texture '{0}' is not readable; {1} skipped", Name(), what);
  return false;
}

// Clamps to the nearest edge pixel: in a 4 x 2 RGB24 texture (5, 1) becomes (3, 1), at byte (1 * 4
// + 3) * 3 = 21.
std::size_t Texture2D::Offset(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return (static_cast<std::size_t>(y) * width_ + x) * BytesPerPixel(format_);
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  if (!CheckReadable("GetPixel")) return {};
  const std::uint8_t* p = &pixels_[Offset(x, y)];
  return {p[0], p[1], p[2], format_ == TextureFormat::RGBA32 ? p[3] : std::uint8_t{255}};
}

void Texture2D::SetPixel(int x, int y, Color color) {
  // Writes outside the texture are dropped here, as Offset would otherwise clamp them onto the
  // edge pixels.
  if (!CheckReadable("SetPixel") || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const Color32 c = Color32::From(color);
  std::uint8_t* p = &pixels_[Offset(x, y)];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  if (format_ == TextureFormat::RGBA32) p[3] = c.a;
}

std::vector<Color32> Texture2D::GetPixels32() const {
  // Checked before the loop so that an unreadable texture gives one warning, not one a pixel.
  if (!CheckReadable("GetPixels32")) return {};
  std::vector<Color32> result;
  result.reserve(static_cast<std::size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) result.push_back(GetPixel32(x, y));
  return result;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
  if (!CheckReadable("SetPixels32")) return;
  if (pixels.size() != static_cast<std::size_t>(width_) * height_) {
    Log::WarningF("Texture '{0}': {1} pixels given for {2} x {3}; SetPixels32 skipped", Name(), pixels.size(), width_, height_);
    return;
  }
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel(x, y, pixels[static_cast<std::size_t>(y) * width_ + x].ToColor());
}

// The first argument has no effect. Once cleared, the readable flag comes back only through a
// successful LoadImage.
void Texture2D::Apply(bool, bool makeNoLongerReadable) {
  if (makeNoLongerReadable) readable_ = false;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
  const RenderTexture* from = RenderTexture::active();
  if (!from) {
    Log::Warning("ReadPixels without an active render texture; skipped");
    return;
  }
  if (!CheckReadable("ReadPixels")) return;
  // Floor, not a plain cast, keeps negative starts in step: -0.5 becomes -1, where a cast gives 0.
  const int x0 = static_cast<int>(std::floor(source.x));
  const int y0 = static_cast<int>(std::floor(source.y));
  for (int y = 0; y < static_cast<int>(source.height); ++y)
    for (int x = 0; x < static_cast<int>(source.width); ++x) {
      const int sx = x0 + x;
      const int sy = y0 + y;
      // Pixels outside the source are skipped, not shifted: with source.x -2 and destX 5, columns
      // 5 and 6 keep their content and source column 0 lands in 7.
      if (sx < 0 || sy < 0 || sx >= from->width() || sy >= from->height()) continue;
      SetPixel(destX + x, destY + y, from->Pixel(sx, sy).ToColor());
    }
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  if (!CheckReadable("EncodeToPNG")) return {};
  return PngCodec::Encode({width_, height_, format_, pixels_});
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> png, int maxWidth, int maxHeight) {
  // Decoded into a separate object, so a failure leaves this texture untouched. The readable flag
  // is not asked, since the old pixels are replaced whole.
  PngCodec::Decoded decoded = PngCodec::Decode(png, maxWidth, maxHeight);
  if (!decoded.ok) {
    Log::WarningF("Texture '{0}': image not loaded ({1})", Name(), decoded.error);
    return false;
  }
  width_ = decoded.image.width;
  height_ = decoded.image.height;
  format_ = TextureFormat::RGBA32;
  pixels_ = std::move(decoded.image.pixels);
  readable_ = true;
  return true;
}

}  // namespace engine
