#pragma once

#include <string>

#include "engine/object/Object.h"

namespace engine {

// A sound by name and length; nothing is decoded or heard.
class AudioClip : public Object {
 public:
  AudioClip(std::string name, float length) : Object(std::move(name)), length_(length) {}
  float length() const { return length_; }

 private:
  float length_;
};

}  // namespace engine
