#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Data/Content/ProblemList.h"
#include "Scripts/Data/Content/TableFile.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveType.h"

// Reads the fields of one JSON object of an authored file that is no table,
// saying where each one that cannot be read is ("markers[3].position must be
// three numbers") and giving its default instead.
class JsonFieldReader {
 public:
  using Json = TableFile::Json;
  // A list element with its index.
  using Item = std::pair<std::size_t, const Json*>;

  // where: the path of the object in its file; empty for the top object.
  JsonFieldReader(const Json& object, std::string where, ProblemList& problems);

  // Null when absent; that is a problem only when the field is required.
  const Json* Field(const char* name, bool required = true) const;
  std::string Text(const char* name, bool required = true) const;
  std::vector<std::string> Texts(const char* name) const;
  // A list of lists of texts, such as routes of point names.
  std::vector<std::vector<std::string>> TextLists(const char* name) const;
  // An object of lists of texts, by key.
  std::map<std::string, std::vector<std::string>> TextGroups(const char* name) const;
  float Number(const char* name, float fallback) const;
  // true or false; the fallback when absent.
  bool Flag(const char* name, bool fallback) const;
  // A whole number from min to max.
  int Whole(const char* name, int fallback, int min, int max) const;
  engine::Vector3 Vector(const char* name, bool required, engine::Vector3 fallback = {}) const;
  // Written "#RRGGBB"; white when it cannot be read.
  engine::Color Colour(const char* name) const;
  engine::PrimitiveType Shape(const char* name) const;
  // The elements of a list field.
  std::vector<Item> Items(const char* name) const;
  // The object elements of a list field; any other element is said and left out.
  std::vector<Item> Objects(const char* name) const;
  JsonFieldReader Child(const char* name) const;
  JsonFieldReader Element(const char* list, const Item& item) const;
  // Adds the problem of the named field (or of this object, for an empty name).
  void Say(const std::string& name, const std::string& what) const;

 private:
  static const Json& EmptyObject();
  std::string Where(const std::string& name) const;
  std::vector<std::string> TextsOf(const Json* field, const std::string& name) const;

  const Json& object_;
  std::string where_;
  ProblemList& problems_;
};
