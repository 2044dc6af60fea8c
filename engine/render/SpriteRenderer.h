/*
 * A renderer that pairs a sprite with its own colour and flip flag. DrawColor returns that colour
 * in place of the base's first-slot material colour, so changing materials does not alter what it
 * reports.
 */
#pragma once

#include "engine/object/Handle.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
  ENGINE_COMPONENT(SpriteRenderer, "Engine.SpriteRenderer")

 public:
  SpriteRenderer() = default;

  Sprite* sprite() const { return sprite_.Get(); }
  void SetSprite(Sprite* sprite) { sprite_.Reset(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }

  Color DrawColor() const override { return color_; }

 private:
  Handle<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
};

}  // namespace engine
