/*
 * Stores material settings under free names, with one map for each kind of value. Setters create
 * or overwrite an entry, while getters only look and fall back to a default. The accessors for the
 * main colour and texture pass a fixed name to the general ones, so both routes reach the same
 * entry.
 */
#pragma once

#include <map>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/object/Object.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A shader name and its named properties: floats, colours, textures and each
// texture's offset and scale. "_Color" and "_MainTex" are the main ones.
class Material : public Object {
 public:
  explicit Material(std::string shader = "Standard") : shader_(std::move(shader)) {}
  // A new material with the same shader and properties.
  Material(const Material& other) = default;

  // The shader is chosen at construction and has no setter; only the properties are meant to
  // change afterwards.
  const std::string& shader() const { return shader_; }

  bool HasProperty(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  // The kinds do not share names: a float and a colour called the same live side by side, and
  // setting one leaves the other alone.
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  Color GetColor(const std::string& name) const;
  void SetColor(const std::string& name, Color value) { colors_[name] = value; }
  Texture2D* GetTexture(const std::string& name) const;
  // Null is accepted and leaves an entry with an empty handle.
  void SetTexture(const std::string& name, Texture2D* texture) { textures_[name].Reset(texture); }
  Vector2 GetTextureOffset(const std::string& name) const;
  void SetTextureOffset(const std::string& name, Vector2 offset) { offsets_[name] = offset; }
  Vector2 GetTextureScale(const std::string& name) const;
  void SetTextureScale(const std::string& name, Vector2 scale) { scales_[name] = scale; }

  // White until a colour is set, as with any other colour name.
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color value) { SetColor("_Color", value); }
  Texture2D* mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Texture2D* texture) { SetTexture("_MainTex", texture); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
  // One on both axes until set, so a texture is not stretched by default.
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }

 private:
  std::string shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, Handle<Texture2D>> textures_;
  std::map<std::string, Vector2> offsets_;
  std::map<std::string, Vector2> scales_;
};

}  // namespace engine
