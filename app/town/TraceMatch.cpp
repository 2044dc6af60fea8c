/*
 * Turns the words after a script's wait into a pattern and tests trace records against it: the
 * kind and each named field must be present and equal, while a record's other fields are ignored.
 */
#include "app/town/TraceMatch.h"

#include "app/town/ScriptNumbers.h"

std::optional<TraceMatch> TraceMatch::Parse(const std::vector<std::string>& words, std::string& problem) {
  if (words.empty()) {
    problem = "a trace kind must follow 'wait'";
    return std::nullopt;
  }
  TraceMatch match;
  match.kind_ = words.front();
  for (std::size_t i = 1; i < words.size(); ++i) {
    // Only the first '=' splits, so "a=b=c" is field a with value "b=c", and "a=" asks for an
    // empty value. An empty name is refused.
    const std::size_t eq = words[i].find('=');
    if (eq == 0 || eq == std::string::npos) {
      problem = "'" + words[i] + "' is not FIELD=VALUE";
      return std::nullopt;
    }
    match.fields_.emplace_back(words[i].substr(0, eq), words[i].substr(eq + 1));
  }
  return match;
}

bool TraceMatch::Matches(const nlohmann::ordered_json& record) const {
  const auto kind = record.find("kind");
  if (kind == record.end() || !Equal(*kind, kind_)) return false;
  for (const auto& [name, text] : fields_) {
    const auto field = record.find(name);
    if (field == record.end() || !Equal(*field, text)) return false;
  }
  return true;
}

bool TraceMatch::Equal(const nlohmann::ordered_json& value, const std::string& text) {
  if (value.is_string()) return value.get_ref<const std::string&>() == text;
  if (value.is_number()) {
    const std::optional<double> number = ScriptNumbers::ParseFloat(text);
    // Compared as doubles with no tolerance, so an integer 3 in the record is tested as 3.0.
    return number && *number == value.get<double>();
  }
  return value.dump() == text;  // booleans, null, lists as written
}

std::string TraceMatch::ToString() const {
  std::string text = kind_;
  for (const auto& [name, value] : fields_) text += " " + name + "=" + value;
  return text;
}
