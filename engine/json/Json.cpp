#include "engine/json/Json.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
// The deepest nesting of arrays and objects in text, counted outside strings;
// stops counting once past the limit.
int NestingDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) break;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}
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

JsonResult<Json::Value> Json::ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return JsonResult<Value>::Fail("cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  JsonResult<Value> parsed = Parse(text.str());
  if (!parsed) parsed.error = "is not JSON: " + parsed.error;
  return parsed;
}

std::string Json::Dump(const Value& value) { return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

std::string Json::Excerpt(const Value& value) {
  std::string text = Dump(value);
  if (text.size() <= kExcerptLength) return text;
  std::size_t cut = kExcerptLength;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  text.resize(cut);
  return text + "...";
}

bool Json::Mismatch(std::string& error, const std::string& path, const char* expected) {
  error = "JSON field '" + (path.empty() ? std::string("(top)") : path) + "' is not " + expected;
  return false;
}

}  // namespace engine
