/*
 * Paints placeholder-like icons in code: a coloured shape chosen by kind, shaded by a hash of the
 * sprite name, with the item's first letter on top. IconOf wraps a drawing callback in a sprite;
 * the callback goes through the Shared painter to Paint, which fills a pixel buffer and lets
 * DrawLetter blend the glyph over it. The same kind, item and sprite name give the same picture
 * while the font is the same. Without a font the shapes are still drawn.
 */
#include "Scripts/Data/IconPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/log/Log.h"

namespace {

// Each outline needs its own case in Inside; one without a case would leave the icon transparent.
enum class Shape { Circle, Square, Diamond, Triangle, Hexagon, Ring, Cross, Banner };

struct Style {
  std::string_view kind;
  Shape shape;
  float hue;  // degrees
};

// Kinds that share a shape are far apart in colour.
constexpr Style kStyles[] = {
    {"guns", Shape::Square, 210},           {"pets", Shape::Circle, 30},
    {"balos", Shape::Hexagon, 20},          {"hats", Shape::Triangle, 0},
    {"shirts", Shape::Square, 120},         {"pants", Shape::Banner, 240},
    {"faces", Shape::Circle, 50},           {"cars", Shape::Banner, 0},
    {"zodiacs", Shape::Ring, 270},          {"maleAvatar", Shape::Circle, 200},
    {"femaleAvatar", Shape::Circle, 320},   {"rewardCollects", Shape::Diamond, 45},
    {"spriteSkybox", Shape::Square, 190},   {"spriteProducts", Shape::Hexagon, 160},
    {"spriteJobs", Shape::Cross, 100},      {"spriteJobsComplete", Shape::Cross, 140},
    {"rewardSprites", Shape::Diamond, 300}, {"spriteHouse", Shape::Triangle, 90},
    {"flags", Shape::Banner, 180},          {"settings", Shape::Circle, 140},
};

// Tests a point in icon coordinates, where both axes run from -1 to 1 and v grows upwards. The
// circle's 0.81 is a radius of 0.9 squared.
bool Inside(Shape shape, float u, float v) {
  const float au = std::abs(u);
  const float av = std::abs(v);
  switch (shape) {
    case Shape::Circle: return u * u + v * v <= 0.81f;
    case Shape::Square: return std::max(au, av) <= 0.8f;
    case Shape::Diamond: return au + av <= 0.95f;
    // The tip is at v = 0.9, and at the base, v = -0.75, the half width is 1.65 * 0.55, about
    // 0.91.
    case Shape::Triangle: return v >= -0.75f && au <= (0.9f - v) * 0.55f;
    // 0.866 and 0.5 are the cosine and sine of 30 degrees, giving slanted sides with a flat top
    // and bottom and corners at left and right.
    case Shape::Hexagon: return std::max(au * 0.866f + av * 0.5f, av) <= 0.85f;
    case Shape::Ring: return u * u + v * v <= 0.9f && u * u + v * v >= 0.3f;
    case Shape::Cross: return std::min(au, av) <= 0.3f && std::max(au, av) <= 0.9f;
    case Shape::Banner: return au <= 0.9f && av <= 0.6f;
  }
  return false;
}

// Expects a hue that is not negative. Hue 210 gives h = 3.5, so sector 3 and x = c / 2: no red,
// half green, full blue, each raised by m. With saturation 0, c and x vanish and the result is a
// grey of the given value.
engine::Color FromHsv(float hue, float saturation, float value) {
  const float h = std::fmod(hue, 360.0f) / 60.0f;
  const float c = value * saturation;
  const float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
  const float m = value - c;
  const int sector = static_cast<int>(h);
  const float rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
  const float* p = rgb[std::clamp(sector, 0, 5)];
  return {p[0] + m, p[1] + m, p[2] + m, 1.0f};
}

std::uint32_t HashOf(std::string_view text) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
  // change the hash between platforms.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// The kind's colour, turned a little, lightened or darkened and washed out
// or deepened by the item: some 27,000 shades a kind.
engine::Color ShadeOf(const Style& style, std::string_view spriteName, bool known) {
  const std::uint32_t hash = HashOf(spriteName);
  // Each remainder uses a part of the hash the previous division left over, so the three vary
  // independently: 61 * 41 * 11 = 27,511 combinations. Turn spans -15 to 15 degrees, value 0.6 to
  // 1.0 and saturation 0.6 to 0.9.
  const float turn = static_cast<float>(hash % 61) * 0.5f - 15.0f;
  const float value = 0.6f + static_cast<float>((hash / 61) % 41) * 0.01f;
  const float saturation = 0.6f + static_cast<float>((hash / 61 / 41) % 11) * 0.03f;
  // Adding a full circle keeps the hue positive, since fmod keeps the sign: hue 0 turned by -15
  // becomes 345. An unknown kind gets no saturation and shows grey.
  return FromHsv(style.hue + 360.0f + turn, known ? saturation : 0.0f, value);
}

}  // namespace

std::unique_ptr<IconPainter> IconPainter::Load(const std::string& fontPath) {
  std::string problem;
  std::unique_ptr<engine::Font> font = engine::Font::Load(fontPath, problem);
  // A missing font is not fatal: the painter is still made, and DrawLetter returns early.
  if (!font) engine::Log::WarningF("IconPainter: {0}; icons are drawn without their letters", problem);
  return std::make_unique<IconPainter>(std::move(font));
}

const IconPainter& IconPainter::Shared() {
  // Loaded on the first call and kept until the program ends, so a failed font load is not tried
  // again.
  static const std::unique_ptr<IconPainter> shared = Load(engine::Font::kDefaultPath);
  return *shared;
}

std::unique_ptr<engine::Sprite> IconPainter::IconOf(std::string kind, std::string item, std::string spriteName) {
  const float size = static_cast<float>(kSize);
  // The callback captures its own copies of the three strings, so it may run after IconOf has
  // returned.
  auto sprite = engine::Sprite::Drawn([=] { return Shared().Paint(kind, item, spriteName); },
                                      engine::Rect(0, 0, size, size), engine::Vector2(0.5f, 0.5f));
  sprite->SetName(spriteName);
  return sprite;
}

IconPainter::IconPainter(std::unique_ptr<engine::Font> font) : font_(std::move(font)) {}

std::unique_ptr<engine::Texture2D> IconPainter::Paint(std::string_view kind, std::string_view item,
                                                      std::string_view spriteName) const {
  const auto found =
      std::find_if(std::begin(kStyles), std::end(kStyles), [kind](const Style& style) { return style.kind == kind; });
  const bool known = found != std::end(kStyles);
  const Style style = known ? *found : Style{kind, Shape::Circle, 0};
  const engine::Color32 fill = engine::Color32::From(ShadeOf(style, spriteName, known));
  std::vector<engine::Color32> pixels(static_cast<std::size_t>(kSize) * kSize, engine::Color32{0, 0, 0, 0});
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // The half step samples the pixel's centre, so the first and last columns lie equally far
      // from zero and shapes stay symmetric.
      const float u = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
      const float v = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
      if (Inside(style.shape, u, v)) pixels[static_cast<std::size_t>(y) * kSize + x] = fill;
    }
  // Only the first byte is used. It goes through unsigned char because toupper is undefined for
  // negative values other than EOF.
  if (!item.empty()) DrawLetter(static_cast<char>(std::toupper(static_cast<unsigned char>(item[0]))), pixels);
  auto texture = std::make_unique<engine::Texture2D>(kSize, kSize, engine::TextureFormat::RGBA32, false);
  texture->SetName(std::string(spriteName));
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

// White over the shape, centred; the texture's rows go up, the glyph's down.
void IconPainter::DrawLetter(char letter, std::vector<engine::Color32>& pixels) const {
  if (!font_) return;
  constexpr int kLetterSize = kSize / 2;
  const std::vector<engine::Font::ShapedGlyph> glyphs = font_->Shape(std::string(1, letter), kLetterSize);
  if (glyphs.empty()) return;
  const engine::Font::Bitmap bitmap = font_->Render(glyphs[0].glyph, kLetterSize);
  const int left = (kSize - bitmap.width) / 2;
  // The glyph's highest row in texture coordinates. For an icon 64 high and a glyph 20 high this
  // is 41, so rows 41 down to 22 are used, with 22 free on either side.
  const int top = (kSize + bitmap.height) / 2 - 1;
  for (int row = 0; row < bitmap.height; ++row)
    for (int column = 0; column < bitmap.width; ++column) {
      const int x = left + column;
      const int y = top - row;
      // Clips a glyph larger than the icon, whose left or top offset can fall outside the buffer.
      if (x < 0 || y < 0 || x >= kSize || y >= kSize) continue;
      const std::uint8_t coverage = bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + column];
      engine::Color32& pixel = pixels[static_cast<std::size_t>(y) * kSize + x];
      const float t = coverage / 255.0f;
      // Moves the channel towards 255 by the coverage, with 0.5 added to round: 100 under a
      // coverage of 128 becomes 178.
      const auto mix = [t](std::uint8_t under) { return static_cast<std::uint8_t>(under + (255 - under) * t + 0.5f); };
      // Taking the larger alpha keeps the shape opaque under the letter's soft edges and still
      // shows letter parts that reach past the shape.
      pixel = {mix(pixel.r), mix(pixel.g), mix(pixel.b), std::max(pixel.a, coverage)};
    }
}
