#pragma once

#include "engine/object/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite drawn in its rectangle, filled to fillAmount (0..1). The sprite is
// an asset owned elsewhere (a catalogue, a portrait); a freed one reads as none.
class Image : public Graphic {
  ENGINE_BEHAVIOUR(Image, "Engine.UI.Image")

 public:
  Handle<Sprite> sprite;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
