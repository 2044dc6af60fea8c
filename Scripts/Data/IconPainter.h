#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/text/Font.h"

// Draws the catalogue's icons in code: each kind of item (guns, hats, flags...)
// its own shape and colour, each item a shade of it picked from its sprite
// name, with the item's initial letter in the middle. Made once per run; with
// no font the icons are drawn without their letters.
class IconPainter {
 public:
  static constexpr int kSize = 64;

  // Over the font at fontPath; a missing font is one warning.
  static std::unique_ptr<IconPainter> Load(const std::string& fontPath);
  // The one the game's catalogues use, over the labels' font.
  static const IconPainter& Shared();

  // A sprite of the whole icon, drawn by Shared() when it is first shown.
  static std::unique_ptr<engine::Sprite> IconOf(std::string kind, std::string item, std::string spriteName);

  explicit IconPainter(std::unique_ptr<engine::Font> font);

  // kind is the catalogue's group ("guns", "flags"...); an unknown one is drawn in grey.
  std::unique_ptr<engine::Texture2D> Paint(std::string_view kind, std::string_view item,
                                           std::string_view spriteName) const;

 private:
  void DrawLetter(char letter, std::vector<engine::Color32>& pixels) const;

  std::unique_ptr<engine::Font> font_;
};
