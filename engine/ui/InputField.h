#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line text box. Its text never holds more than characterLimit
// characters (0: no limit), counted as whole UTF-8 characters; it shows in
// its text label as plain text. It takes keys only while it is being edited:
// from ActivateInputField (which brings up the keyboard) to EndEdit, which
// tells onEndEdit the text. As on a phone, the whole text is selected when
// editing starts, so the first keys replace it.
class InputField : public Behaviour {
  ENGINE_BEHAVIOUR(InputField, "Engine.UI.InputField")

 public:
  int characterLimit = 0;
  Handle<Text> textComponent;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);
  void ActivateInputField();
  bool isFocused() const { return focused_; }
  // What the player typed, in place of the selected text or at the end, as far
  // as the limit allows. Keys that reach a field not being edited are ignored.
  void Type(const std::string& typed);
  // Nothing for a field not being edited.
  void EndEdit();

  // The first limit whole characters of text (all of it for limit 0 or less).
  static std::string Capped(const std::string& text, int limit);

 private:
  void Show();

  std::string text_;
  bool focused_ = false;
  bool allSelected_ = false;
};

}  // namespace engine
