#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/object/Object.h"
#include "engine/render/Color32.h"
#include "engine/render/TextureFormat.h"

namespace engine {

// A texture with its pixels in memory, rows bottom-up. One made not readable
// (Apply with makeNoLongerReadable) refuses pixel reads with a warning.
class Texture2D : public Object {
 public:
  // The largest image LoadImage takes unless told otherwise.
  static constexpr int kDefaultMaxSize = 4096;

  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  bool mipmaps() const { return mipmaps_; }
  bool isReadable() const { return readable_; }
  const std::vector<std::uint8_t>& RawPixels() const { return pixels_; }

  Color32 GetPixel32(int x, int y) const;
  Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
  void SetPixel(int x, int y, Color color);
  std::vector<Color32> GetPixels32() const;
  void SetPixels32(const std::vector<Color32>& pixels);
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  void Reinitialize(int width, int height, TextureFormat format, bool mipChain);
  // Copies a block of the active render texture, at (destX, destY).
  void ReadPixels(Rect source, int destX, int destY);

  std::vector<std::uint8_t> EncodeToPNG() const;
  // Replaces size and pixels with the PNG's (as RGBA32); false, changing
  // nothing, for anything that is not a PNG within the limits.
  bool LoadImage(std::span<const std::uint8_t> png, int maxWidth = kDefaultMaxSize, int maxHeight = kDefaultMaxSize);

 private:
  bool CheckReadable(const char* what) const;
  std::size_t Offset(int x, int y) const;

  int width_;
  int height_;
  TextureFormat format_;
  bool mipmaps_;
  bool readable_ = true;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
