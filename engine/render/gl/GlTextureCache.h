#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/object/Object.h"

namespace engine {

class Texture2D;

// The GL copies of the textures sprites are drawn from, each uploaded the
// first time it is drawn and deleted once its texture is freed.
class GlTextureCache {
 public:
  GlTextureCache() = default;
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  GLuint Find(const Texture2D& texture);
  // Lets go of the copies of freed textures; before each frame's finds, so
  // that a new texture at a freed one's address is not taken for it.
  void Forget();

 private:
  struct Known {
    std::weak_ptr<Object::Life> life;
    GLuint texture = 0;
  };

  static GLuint Upload(const Texture2D& texture);

  std::unordered_map<const Texture2D*, Known> known_;
  std::uint64_t freedSeen_ = 0;
};

}  // namespace engine
