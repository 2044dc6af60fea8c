/*
 * Parses, checks and prints JSON on top of nlohmann::json, turning its parse exceptions into
 * JsonResult errors. Parse and RepeatedKeys both scan the nesting depth first, so the library
 * never walks a text past the limit. ReadFile parses a file's text and, if asked, walks it a
 * second time for repeated keys, which the parsed value no longer shows. Excerpt, Prefix and
 * Mismatch prepare text for messages.
 */
#include "engine/json/Json.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {
namespace {
// The first bytes of text up to length, never half a UTF-8 character.
std::string CutAtCharacter(std::string_view text, std::size_t length) {
  // The byte at cut is the first one dropped; while it is a continuation byte (10xxxxxx) the cut
  // moves back to the character's lead byte. With a two-byte character at bytes 79 and 80, a limit
  // of 80 cuts at 79.
  std::size_t cut = std::min(length, text.size());
  while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut));
}

// The deepest nesting of arrays and objects in text, counted outside strings;
// stops counting once past the limit.
int NestingDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) break;
    } else if (c == ']' || c == '}') {
      // Stray closers can take the depth below zero; the parser then rejects such text itself.
      --depth;
    }
  }
  return deepest;
}

// Follows a SAX walk of a text, keeping the keys each open object has named
// so far and where in the text the walk is.
class RepeatedKeyFinder final : public nlohmann::json::json_sax_t {
 public:
  std::vector<JsonRepeatedKey> found;

  bool null() override { return Ended(); }
  bool boolean(bool) override { return Ended(); }
  bool number_integer(number_integer_t) override { return Ended(); }
  bool number_unsigned(number_unsigned_t) override { return Ended(); }
  bool number_float(number_float_t, const string_t&) override { return Ended(); }
  bool string(string_t&) override { return Ended(); }
  bool binary(binary_t&) override { return Ended(); }
  bool start_object(std::size_t) override { return Open(true); }
  bool key(string_t& name) override {
    Frame& object = open_.back();
    // Each naming after the first adds an entry, so a key named three times is found twice.
    if (!object.keys.insert(name).second) found.push_back({Path(), name});
    object.key = name;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

 private:
  struct Frame {
    bool object = false;
    std::set<std::string> keys;
    std::string key;
    // Place of the current value in a list; stays 0 for an object.
    std::size_t index = 0;
  };

  bool Open(bool object) {
    open_.push_back({object, {}, {}, 0});
    return true;
  }
  bool Close() {
    open_.pop_back();
    // The closed list or object is itself a value of its parent, so the parent's index moves on as
    // well.
    return Ended();
  }
  // A value ended; in a list the next one takes the next place.
  bool Ended() {
    if (!open_.empty() && !open_.back().object) ++open_.back().index;
    return true;
  }
  std::vector<std::string> Path() const {
    std::vector<std::string> path;
    // The last frame is the object that repeats the key, and its own current key is not part of
    // the way to it. In {"a":[{},{"b":1,"b":2}]} the path is "a", "1" and the key is "b".
    for (std::size_t i = 0; i + 1 < open_.size(); ++i)
      path.push_back(open_[i].object ? open_[i].key : std::to_string(open_[i].index));
    return path;
  }

  std::vector<Frame> open_;
};
}  // namespace

JsonResult<Json::Value> Json::Parse(std::string_view text) {
  if (NestingDepth(text, kMaxDepth) > kMaxDepth) {
    return JsonResult<Value>::Fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
  }
  try {
    return JsonResult<Value>::Ok(Value::parse(text.begin(), text.end()));
  } catch (const nlohmann::json::exception& e) {
    return JsonResult<Value>::Fail(e.what());
  }
}

JsonResult<Json::Value> Json::ReadFile(const std::filesystem::path& path, std::vector<JsonRepeatedKey>* repeated) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return JsonResult<Value>::Fail("cannot be read");
  std::stringstream read;
  read << in.rdbuf();
  const std::string text = read.str();
  JsonResult<Value> parsed = Parse(text);
  if (!parsed) parsed.error = "is not JSON: " + parsed.error;
  else if (repeated) *repeated = RepeatedKeys(text);
  return parsed;
}

std::vector<JsonRepeatedKey> Json::RepeatedKeys(std::string_view text) {
  if (NestingDepth(text, kMaxDepth) > kMaxDepth) return {};
  RepeatedKeyFinder finder;
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &finder)) return {};
  // found is a member, not a local, so without the move it would be copied.
  return std::move(finder.found);
}

// The library's default handler throws on invalid UTF-8; replace keeps this call usable for any
// stored text.
std::string Json::Dump(const Value& value) { return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

std::string Json::Excerpt(const Value& value) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // The limit is on the raw bytes, so quotes and escapes can make the result longer than 80.
    if (text.size() <= kExcerptLength) return Dump(value);
    return Dump(Value(CutAtCharacter(text, kExcerptLength))) + "...";
  }
  // Parse bounds the nesting, so dumping to measure is safe.
  std::string text = Dump(value);
  if (text.size() <= kExcerptLength) return text;
  // Numbers, booleans and null print far shorter than the limit, so a parsed value that gets here
  // is a list or an object.
  return value.is_object() ? "{...}" : "[...]";
}

std::string Json::Prefix(std::string_view text) {
  if (text.size() <= kExcerptLength) return std::string(text);
  return CutAtCharacter(text, kExcerptLength) + "...";
}

bool Json::Mismatch(std::string& error, const std::string& path, const char* expected) {
  error = "JSON field '" + (path.empty() ? std::string("(top)") : path) + "' is not " + expected;
  // The constant false lets a reader set the error and fail in one return statement.
  return false;
}

}  // namespace engine
