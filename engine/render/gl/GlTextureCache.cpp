/*
 * Keeps one GL texture for each Texture2D, found by its address. Find uploads on the first request
 * and afterwards returns the same name, while Forget drops the entries whose textures have died,
 * told by the life block kept beside each.
 */
#include "engine/render/gl/GlTextureCache.h"

#include "engine/render/Texture2D.h"

namespace engine {

GlTextureCache::~GlTextureCache() {
  for (const auto& [texture, known] : known_) glDeleteTextures(1, &known.texture);
}

GLuint GlTextureCache::Find(const Texture2D& texture) {
  auto [it, added] = known_.try_emplace(&texture);
  if (added) it->second = {texture.LifeBlock(), Upload(texture)};
  return it->second.texture;
}

void GlTextureCache::Forget() {
  // With no object freed since the last call, no entry can have died and the scan is skipped.
  if (Object::FreedCount() == freedSeen_) return;
  freedSeen_ = Object::FreedCount();
  std::erase_if(known_, [](const auto& entry) {
    // The key may point to freed memory, so only the life block is asked. The block can outlast
    // its object, hence the second test.
    const std::shared_ptr<Object::Life> life = entry.second.life.lock();
    if (life && life->object) return false;
    glDeleteTextures(1, &entry.second.texture);
    return true;
  });
}

// Rows go up bottom first, as the texture holds them, so texture coordinates
// run from its lower left like its pixels.
GLuint GlTextureCache::Upload(const Texture2D& texture) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // RGB rows are not padded: three pixels take 9 bytes, where the default alignment of 4 would
  // step 12.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum layout = texture.format() == TextureFormat::RGBA32 ? GL_RGBA : GL_RGB;
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), texture.width(), texture.height(), 0, layout,
               GL_UNSIGNED_BYTE, texture.RawPixels().data());
  // Only level 0 is uploaded, and the default filter expects mipmaps, without which the texture
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace engine
