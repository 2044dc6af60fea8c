#pragma once

#include <string>

namespace engine {
class Engine;
}

// The script's reach into named scene objects: typing into an input field and
// writing an object's state to the trace.
class ScriptObjects {
 public:
  // Types text at the end of the shown input field named name and ends the
  // edit, as a player's keyboard would.
  static bool Type(engine::Engine& engine, const std::string& name, const std::string& text, std::string& problem);
  // One `probe` trace line: name, position, active and, for a widget, visible,
  // text and fill where it has them. An inactive object is found too.
  static bool Probe(engine::Engine& engine, const std::string& name, std::string& problem);
};
