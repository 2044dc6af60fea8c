#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A text label. With rich text off, markup shows as typed.
class Text : public Graphic {
  ENGINE_BEHAVIOUR(Text, "Engine.UI.Text")

 public:
  std::string text;
  int fontSize = 36;
  bool richText = true;
};

}  // namespace engine
