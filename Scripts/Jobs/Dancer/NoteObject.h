#pragma once

#include "Scripts/Jobs/Dancer/NoteBehavior.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The visual parts of one rhythm note.
class NoteObject : public engine::Behaviour {
  ENGINE_BEHAVIOUR(NoteObject, "NoteObject")

 public:
  // Full for a hold note, empty for a tap note, shrinking while held.
  engine::Handle<engine::Image> noteLengthFill;
  engine::Handle<NoteBehavior> noteBehaviour;
  engine::Handle<engine::Text> number;  // the chart row's note id
};
