// Base64 and PNG: round trips and the inputs they must refuse.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/render/Base64.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Base64;
using engine::PngCodec;
using engine::Texture2D;
using engine::TextureFormat;
using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The texts run from 0 to 6 bytes, so each remainder by three occurs: one byte left over ends in
// two equals signs, two bytes in one.
TEST(Base64Test, EncodesTheStandardVectors) {
  const std::pair<const char*, const char*> vectors[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64::Encode(BytesOf(plain)), encoded);
    EXPECT_EQ(Base64::Decode(encoded), BytesOf(plain)) << encoded;
  }
  // These bytes split into the six-bit values 62, 63, 63, 62, the two symbols in which the
  // standard and URL alphabets differ.
  EXPECT_EQ(Base64::Encode(Bytes{0xfb, 0xff, 0xfe}), "+//+");
}

// Lengths 0 to 299 are tried. As 37 is odd, n * 37 + 11 passes through all 256 byte values before
// it repeats.
TEST(Base64Test, EveryByteStringRoundTrips) {
  Bytes bytes;
  for (int n = 0; n < 300; ++n) {
    EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes) << n;
    bytes.push_back(static_cast<std::uint8_t>(n * 37 + 11));
  }
}

// Besides wrong lengths, stray characters and misplaced padding, this covers text whose unused low
// bits are not zero. "Zh==" would give the same byte as "Zg==", so accepting it would allow two
// spellings of one value.
TEST(Base64Test, RefusesAnythingButStrictText) {
  const char* const bad[] = {"Zg",       "Zg=",     "Zm9vY",    "Zm9v\n",     "Zm9v YmFy", "Zm9-", "Zm9_",   "====",
                             "Z===",     "Zg==Zm9v", "Zm=v",     "Zh==",       "Zm9=",      "\xc3\xa9\xc3\xa9", "Zm9vYg==\r\n",
                             "Zm9vYmFy="};
  for (const char* text : bad) EXPECT_FALSE(Base64::Decode(text).has_value()) << '"' << text << '"';
  // The explicit length keeps the zero byte in the string; a plain literal would end after three
  // characters.
  EXPECT_FALSE(Base64::Decode(std::string("Zg=\0", 4)).has_value());
}

// Red follows the column and green the row, so a flipped or swapped image cannot compare equal.
// Values wrap at 256: column 7 gives 280, stored as 24.
PngCodec::Image Gradient(int w, int h, TextureFormat format) {
  PngCodec::Image image{w, h, format, {}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      image.pixels.push_back(static_cast<std::uint8_t>(x * 40));
      image.pixels.push_back(static_cast<std::uint8_t>(y * 40));
      image.pixels.push_back(static_cast<std::uint8_t>(x ^ y));
      if (format == TextureFormat::RGBA32) image.pixels.push_back(static_cast<std::uint8_t>(255 - x));
    }
  return image;
}

TEST(PngTest, PixelsRoundTripBottomRowFirst) {
  const PngCodec::Image rgba = Gradient(5, 3, TextureFormat::RGBA32);
  const Bytes png = PngCodec::Encode(rgba);
  ASSERT_FALSE(png.empty());
  EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
  const PngCodec::Decoded back = PngCodec::Decode(png, 256, 256);
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.image.width, 5);
  EXPECT_EQ(back.image.height, 3);
  EXPECT_EQ(back.image.pixels, rgba.pixels);

  const PngCodec::Decoded rgb = PngCodec::Decode(PngCodec::Encode(Gradient(4, 4, TextureFormat::RGB24)), 256, 256);
  ASSERT_TRUE(rgb.ok) << rgb.error;
  // Index 3 is the first pixel's alpha only if the result has four channels. With three it would
  // be the second pixel's red, 40.
  EXPECT_EQ(rgb.image.pixels[3], 255) << "RGB decodes as opaque RGBA";
}

TEST(PngTest, ATextureSurvivesEncodeAndLoad) {
  Texture2D texture(3, 2, TextureFormat::RGBA32, false);
  texture.SetPixel(0, 0, engine::Color::Red());
  texture.SetPixel(2, 1, engine::Color(0, 0, 1, 0.5f));
  Texture2D loaded(1, 1);
  ASSERT_TRUE(loaded.LoadImage(texture.EncodeToPNG()));
  EXPECT_EQ(loaded.width(), 3);
  EXPECT_EQ(loaded.height(), 2);
  // Comparing the whole array also covers the pixels that were never set, and shows that loading
  // resized the 1 x 1 texture.
  EXPECT_EQ(loaded.GetPixels32(), texture.GetPixels32());
}

// A valid PNG whose header claims another size, with its checksum fixed.
Bytes WithHeaderSize(Bytes png, std::uint32_t width, std::uint32_t height) {
  // In a PNG the width starts at byte 16 and the height at byte 20, both with the high byte first:
  // 100000 is written 00 01 86 a0.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  // The header's checksum covers its 4-byte type and 13 bytes of data, from byte 12, and is stored
  // at byte 29. Without a new one the image would be damaged as well as too large, and the size
  // limit would not be tested alone.
  const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17));
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  return png;
}

TEST(PngTest, BadInputsAreRefusedWithAReason) {
  const Bytes good = PngCodec::Encode(Gradient(8, 8, TextureFormat::RGBA32));
  Bytes flipped = good;
  flipped[good.size() / 2] ^= 0xff;
  struct Case {
    const char* name;
    Bytes png;
    const char* error;
  };
  const Case cases[] = {
      {"empty", {}, "not a PNG"},
      {"text", BytesOf("hello, this is not an image"), "not a PNG"},
      {"signature only", Bytes(good.begin(), good.begin() + 8), "not a PNG"},
      {"cut in the header", Bytes(good.begin(), good.begin() + 20), "not a PNG"},
      {"cut in the pixels", Bytes(good.begin(), good.end() - 30), "broken PNG"},
      {"damaged pixels", flipped, "broken PNG"},
      {"huge header", WithHeaderSize(good, 100000, 100000), "PNG of 100000 x 100000 is over the limit of 256 x 256"},
      {"one row too tall", WithHeaderSize(good, 256, 257), "PNG of 256 x 257 is over the limit of 256 x 256"},
  };
  for (const Case& c : cases) {
    const PngCodec::Decoded decoded = PngCodec::Decode(c.png, 256, 256);
    EXPECT_FALSE(decoded.ok) << c.name;
    // rfind from position 0 asks whether the error starts with the expected text, so further
    // detail may follow it.
    EXPECT_EQ(decoded.error.rfind(c.error, 0), 0u) << c.name << ": " << decoded.error;
    EXPECT_TRUE(decoded.image.pixels.empty()) << c.name;
  }
  // A 2 x 2 RGBA image needs 16 bytes. With 15, Encode returns nothing.
  EXPECT_TRUE(PngCodec::Encode({2, 2, TextureFormat::RGBA32, Bytes(15)}).empty());
}

TEST(PngTest, AFailedLoadLeavesTheTextureAsItWasAndWarns) {
  engine::LogCapture log;
  Texture2D texture(2, 2);
  texture.SetName("portrait");
  texture.SetPixel(1, 1, engine::Color::Green());
  const Bytes big = PngCodec::Encode(Gradient(300, 2, TextureFormat::RGB24));
  // Only the width of 300 breaks the limit. The refused load must keep the old size and the green
  // pixel.
  EXPECT_FALSE(texture.LoadImage(big, 256, 256));
  EXPECT_EQ(texture.width(), 2);
  EXPECT_EQ(texture.GetPixel32(1, 1), engine::Color32::From(engine::Color::Green()));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Texture 'portrait': image not loaded (PNG of 300 x 2 is over the limit of 256 x 256)"));
}

TEST(PngTest, ATextureMadeUnreadableRefusesReads) {
  engine::LogCapture log;
  Texture2D texture(2, 2);
  texture.SetName("t");
  // The second argument gives up read access, after which encoding returns no bytes and warns.
  texture.Apply(false, true);
  EXPECT_FALSE(texture.isReadable());
  EXPECT_TRUE(texture.EncodeToPNG().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Texture 't' is not readable; EncodeToPNG skipped"));
}

}  // namespace
