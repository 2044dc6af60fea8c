#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite drawn in its rectangle, filled to fillAmount (0..1).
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
