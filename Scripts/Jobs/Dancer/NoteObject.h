#pragma once

#include "Scripts/Jobs/Dancer/NoteBehavior.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"

// The visual parts of one rhythm note.
class NoteObject : public engine::Behaviour {
  ENGINE_BEHAVIOUR(NoteObject, "NoteObject")

 public:
  engine::Handle<NoteBehavior> noteBehaviour;
};
