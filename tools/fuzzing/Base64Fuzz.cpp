// Any text either fails to decode or is the one encoding of what it decodes to.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/render/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto bytes = engine::Base64::Decode(text);
  if (bytes && engine::Base64::Encode(*bytes) != text) std::abort();
  return 0;
}
