#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A label's markup taken apart: <color=#RRGGBB>, <color=#RRGGBBAA> or
// <color=name> up to </color> colour what they enclose (nested ones inside
// out, an unclosed one to the end); <b>, <i> and their ends are dropped, as
// the font has one face. Anything else, a bad colour included, stays as
// written.
class RichText {
 public:
  // Tagged colours take the base's place, their alpha times the base's.
  static RichText Parse(std::string_view markup, Color base);
  // Text shown as typed, all in the base colour.
  static RichText AsWritten(std::string_view text, Color base);

  // What is drawn, tags removed.
  const std::string& text() const { return text_; }
  // The colour of the byte at an offset of text().
  Color ColorAt(std::size_t offset) const;

 private:
  struct Run {
    std::size_t start;
    Color color;
  };

  // The length of a tag at the front of rest, or 0 for none.
  std::size_t ReadTag(std::string_view rest);
  void StartRun(Color color);

  std::string text_;
  std::vector<Run> runs_;  // by start
  std::vector<Color> open_;
  Color base_;
};

}  // namespace engine
