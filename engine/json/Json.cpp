#include "engine/json/Json.h"

#include <fstream>
#include <sstream>

namespace engine {

JsonResult<Json::Value> Json::Parse(std::string_view text) {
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

bool Json::Mismatch(std::string& error, const std::string& path, const char* expected) {
  error = "JSON field '" + (path.empty() ? std::string("(top)") : path) + "' is not " + expected;
  return false;
}

}  // namespace engine
