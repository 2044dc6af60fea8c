/*
 * Keeps a field's text, editing state and label in step. Typed keys go through Type to SetText,
 * which caps the text and then refreshes the label; EndEdit closes the edit and reports the text.
 */
#include "engine/ui/InputField.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {
// In UTF-8, bytes after a character's first have the form 10xxxxxx.
bool ContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::string InputField::Capped(const std::string& text, int limit) {
  if (limit <= 0) return text;
  std::size_t end = 0;
  for (int count = 0; end < text.size() && count < limit; ++count) {
    // Takes a first byte with its continuation bytes, so a two-byte character counts once and is
    // never split.
    ++end;
    while (end < text.size() && ContinuationByte(static_cast<unsigned char>(text[end]))) ++end;
  }
  return text.substr(0, end);
}

void InputField::SetText(const std::string& text) {
  text_ = Capped(text, characterLimit);
  Show();
}

void InputField::ActivateInputField() { focused_ = allSelected_ = true; }

void InputField::Type(const std::string& typed) {
  if (!focused_) {
    Log::WarningF("InputField {0}: keys typed while it is not being edited; ignored", gameObject()->Name());
    return;
  }
  if (typed.empty()) return;
  SetText(allSelected_ ? typed : text_ + typed);
  allSelected_ = false;
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the listeners run, so one that calls EndEdit again returns early.
  focused_ = allSelected_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::Show() {
  if (!textComponent) return;
  textComponent->richText = false;
  textComponent->text = text_;
}

}  // namespace engine
