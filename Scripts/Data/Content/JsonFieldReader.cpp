/*
 * Reads typed values out of a JSON object and turns each failure into a problem with its path and
 * a default value, so a caller can read on and collect the remaining errors. The typed readers
 * fetch their value through Field and report through Say, which puts the path built by Where in
 * front. Child and Element create readers for nested values that extend this path and share the
 * same ProblemList. A reader holds references to the JSON and to the list, so both must outlive
 * it.
 */
#include "Scripts/Data/Content/JsonFieldReader.h"

#include <fmt/format.h>

#include <cstdio>

JsonFieldReader::JsonFieldReader(const Json& object, std::string where, ProblemList& problems)
    : object_(object), where_(std::move(where)), problems_(problems) {
  // A value of the wrong kind is reported once here. Field then returns null for each name, and
  // the typed readers quietly give their defaults.
  if (!object_.is_object()) Say("", "must be an object");
}

const JsonFieldReader::Json* JsonFieldReader::Field(const char* name, bool required) const {
  // The pointer leads into the document itself. A field written as null counts as present, so it
  // fails the type check of its reader and is not reported as missing.
  if (object_.is_object() && object_.contains(name)) return &object_.at(name);
  if (required && object_.is_object()) Say(name, "is missing");  // a value that is no object was said once
  return nullptr;
}

std::string JsonFieldReader::Text(const char* name, bool required) const {
  const Json* field = Field(name, required);
  if (!field) return {};
  if (field->is_string()) return field->get<std::string>();
  Say(name, "must be a text");
  return {};
}

std::vector<std::string> JsonFieldReader::Texts(const char* name) const { return TextsOf(Field(name), name); }

std::vector<std::string> JsonFieldReader::TextsOf(const Json* field, const std::string& name) const {
  std::vector<std::string> texts;
  if (!field) return texts;
  if (!field->is_array()) Say(name, "must be a list of texts");
  // The array test is repeated in the loop condition so that a value of another kind is never
  // indexed. Elements that are no text are dropped: ["a", 5, "b"] gives "a" and "b", with a
  // problem for element [1].
  for (std::size_t i = 0; field->is_array() && i < field->size(); ++i) {
    if ((*field)[i].is_string()) {
      texts.push_back((*field)[i].get<std::string>());
    } else {
      Say(fmt::format("{0}[{1}]", name, i), "must be a text");
    }
  }
  return texts;
}

std::vector<std::vector<std::string>> JsonFieldReader::TextLists(const char* name) const {
  std::vector<std::vector<std::string>> lists;
  // An element that is no list still adds an empty entry, so the positions in the result match
  // those in the file.
  for (const auto& [index, list] : Items(name)) lists.push_back(TextsOf(list, fmt::format("{0}[{1}]", name, index)));
  return lists;
}

std::map<std::string, std::vector<std::string>> JsonFieldReader::TextGroups(const char* name) const {
  std::map<std::string, std::vector<std::string>> groups;
  const Json* field = Field(name);
  if (field && !field->is_object()) Say(name, "must be an object of lists");
  if (!field || !field->is_object()) return groups;
  for (const auto& [key, list] : field->items()) groups[key] = TextsOf(&list, std::string(name) + "." + key);
  return groups;
}

float JsonFieldReader::Number(const char* name, float fallback) const {
  const Json* field = Field(name, false);
  // An absent field silently gives the fallback; only a value of the wrong type is a problem.
  if (!field) return fallback;
  if (field->is_number()) return field->get<float>();
  Say(name, "must be a number");
  return fallback;
}

bool JsonFieldReader::Flag(const char* name, bool fallback) const {
  const Json* field = Field(name, false);
  if (!field) return fallback;
  if (field->is_boolean()) return field->get<bool>();
  Say(name, "must be true or false");
  return fallback;
}

int JsonFieldReader::Whole(const char* name, int fallback, int min, int max) const {
  // Unlike in Number and Flag, the field is required here: its absence is reported even though the
  // fallback is returned.
  const Json* field = Field(name);
  if (!field) return fallback;
  // Compared as long long before the cast, so a number too large for int is refused instead of
  // being cut down. A value written 2.0 is no integer to the parser and is refused as well.
  if (field->is_number_integer() && field->get<long long>() >= min && field->get<long long>() <= max)
    return static_cast<int>(field->get<long long>());
  Say(name, fmt::format("must be a whole number from {0} to {1}", min, max));
  return fallback;
}

engine::Vector3 JsonFieldReader::Vector(const char* name, bool required, engine::Vector3 fallback) const {
  const Json* field = Field(name, required);
  if (!field) return fallback;
  // The order of the tests matters: the elements may be looked at only once the value is known to
  // be an array of three.
  if (field->is_array() && field->size() == 3 && (*field)[0].is_number() && (*field)[1].is_number() &&
      (*field)[2].is_number()) {
    return {(*field)[0].get<float>(), (*field)[1].get<float>(), (*field)[2].get<float>()};
  }
  Say(name, "must be three numbers");
  return fallback;
}

engine::Color JsonFieldReader::Colour(const char* name) const {
  const std::string text = Text(name);
  unsigned value = 0;
  if (text.size() == 7 && text[0] == '#' && std::sscanf(text.c_str() + 1, "%6x", &value) == 1) {
    // Each pair of hex digits is one channel, scaled from 0..255 to 0..1. "#FF8000" gives red
    // 255/255 = 1, green 128/255, about 0.5, and blue 0.
    return {((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f};
  }
  // Text has already reported a field that is missing or no text and returned an empty string, so
  // a second problem is avoided.
  if (!text.empty()) Say(name, "must be a colour written #RRGGBB");
  return {1, 1, 1};
}

engine::PrimitiveType JsonFieldReader::Shape(const char* name) const {
  static const std::vector<std::pair<const char*, engine::PrimitiveType>> shapes = {
      {"Box", engine::PrimitiveType::Box},         {"Cylinder", engine::PrimitiveType::Cylinder},
      {"Cone", engine::PrimitiveType::Cone},       {"Sphere", engine::PrimitiveType::Sphere},
      {"Capsule", engine::PrimitiveType::Capsule}, {"Plane", engine::PrimitiveType::Plane}};
  const std::string text = Text(name);
  // The comparison is exact, so "box" is not accepted for "Box". A name that is not found gives a
  // Box.
  for (const auto& [shapeName, shape] : shapes)
    if (text == shapeName) return shape;
  if (!text.empty()) Say(name, "\"" + text + "\" is not a shape");
  return engine::PrimitiveType::Box;
}

std::vector<JsonFieldReader::Item> JsonFieldReader::Items(const char* name) const {
  std::vector<Item> items;
  const Json* field = Field(name);
  if (!field) return items;
  if (!field->is_array()) Say(name, "must be a list");
  for (std::size_t i = 0; field->is_array() && i < field->size(); ++i) items.emplace_back(i, &(*field)[i]);
  return items;
}

std::vector<JsonFieldReader::Item> JsonFieldReader::Objects(const char* name) const {
  std::vector<Item> objects;
  for (const Item& item : Items(name)) {
    if (item.second->is_object()) {
      // The item keeps its index from the file, so after a dropped element the paths of later ones
      // are still right.
      objects.push_back(item);
    } else {
      Say(fmt::format("{0}[{1}]", name, item.first), "must be an object");
    }
  }
  return objects;
}

JsonFieldReader JsonFieldReader::Child(const char* name) const {
  const Json* field = Field(name);
  // A missing child becomes an empty object, so the caller can read it without a null check. Its
  // required fields are then reported as missing too.
  return JsonFieldReader(field ? *field : EmptyObject(), Where(name), problems_);
}

JsonFieldReader JsonFieldReader::Element(const char* list, const Item& item) const {
  return JsonFieldReader(*item.second, Where(fmt::format("{0}[{1}]", list, item.first)), problems_);
}

void JsonFieldReader::Say(const std::string& name, const std::string& what) const {
  const std::string at = Where(name);
  // The path is empty only for the top object itself, which gives "the file must be an object".
  problems_.AddFile(at.empty() ? "the file " + what : at + " " + what);
}

const JsonFieldReader::Json& JsonFieldReader::EmptyObject() {
  // Static because readers keep a reference to it; a temporary would be gone once Child returned.
  static const Json empty = Json::object();
  return empty;
}

std::string JsonFieldReader::Where(const std::string& name) const {
  if (name.empty()) return where_;
  // "markers[3]" and "position" become "markers[3].position"; at the top level the name stands
  // alone, without a leading dot.
  return where_.empty() ? name : where_ + "." + name;
}
