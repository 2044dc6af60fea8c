/*
 * Names the pixel layouts and gives their byte size, from which buffer sizes, offsets and row
 * strides are computed.
 */
#pragma once

namespace engine {

enum class TextureFormat { RGBA32, RGB24 };

inline int BytesPerPixel(TextureFormat format) { return format == TextureFormat::RGBA32 ? 4 : 3; }

}  // namespace engine
