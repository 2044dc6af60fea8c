#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line text box. Its text never holds more than characterLimit
// characters (0: no limit), counted as whole UTF-8 characters; it shows in
// its text label as plain text. Ending the edit tells onEndEdit the text.
class InputField : public Behaviour {
  ENGINE_BEHAVIOUR(InputField, "Engine.UI.InputField")

 public:
  int characterLimit = 0;
  Handle<Text> textComponent;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);
  // What the player typed, added at the end as far as the limit allows.
  void Type(const std::string& typed);
  void EndEdit();

  // The first limit whole characters of text (all of it for limit 0 or less).
  static std::string Capped(const std::string& text, int limit);

 private:
  void Show();

  std::string text_;
};

}  // namespace engine
