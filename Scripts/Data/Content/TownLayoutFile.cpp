#include "Scripts/Data/Content/TownLayoutFile.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>

#include "Scripts/Data/Content/TableFile.h"

namespace {
using Json = TableFile::Json;

// Reads the fields of one JSON object, saying where each one that cannot be read is.
class FieldReader {
 public:
  FieldReader(const Json& object, std::string where, ProblemList& problems)
      : object_(object), where_(std::move(where)), problems_(problems) {
    if (!object_.is_object()) Say("", "must be an object");
  }

  const Json* Field(const char* name, bool required = true) const {
    if (object_.is_object() && object_.contains(name)) return &object_.at(name);
    if (required && object_.is_object()) Say(name, "is missing");  // a value that is no object was said once
    return nullptr;
  }
  std::string Text(const char* name, bool required = true) const {
    const Json* field = Field(name, required);
    if (!field) return {};
    if (field->is_string()) return field->get<std::string>();
    Say(name, "must be a text");
    return {};
  }
  std::vector<std::string> Texts(const char* name) const { return TextsOf(Field(name), name); }
  std::vector<std::string> TextsOf(const Json* field, const std::string& name) const {
    std::vector<std::string> texts;
    if (!field) return texts;
    if (!field->is_array()) Say(name, "must be a list of texts");
    for (std::size_t i = 0; field->is_array() && i < field->size(); ++i) {
      if ((*field)[i].is_string()) {
        texts.push_back((*field)[i].get<std::string>());
      } else {
        Say(fmt::format("{0}[{1}]", name, i), "must be a text");
      }
    }
    return texts;
  }
  std::vector<std::vector<std::string>> Routes(const char* name) const {
    std::vector<std::vector<std::string>> routes;
    for (const auto& [index, route] : Items(name))
      routes.push_back(TextsOf(route, fmt::format("{0}[{1}]", name, index)));
    return routes;
  }
  float Number(const char* name, float fallback) const {
    const Json* field = Field(name, false);
    if (!field) return fallback;
    if (field->is_number()) return field->get<float>();
    Say(name, "must be a number");
    return fallback;
  }
  engine::Vector3 Vector(const char* name, bool required, engine::Vector3 fallback = {}) const {
    const Json* field = Field(name, required);
    if (!field) return fallback;
    if (field->is_array() && field->size() == 3 && (*field)[0].is_number() && (*field)[1].is_number() &&
        (*field)[2].is_number()) {
      return {(*field)[0].get<float>(), (*field)[1].get<float>(), (*field)[2].get<float>()};
    }
    Say(name, "must be three numbers");
    return fallback;
  }
  // "#RRGGBB"
  engine::Color Colour(const char* name) const {
    const std::string text = Text(name);
    unsigned value = 0;
    if (text.size() == 7 && text[0] == '#' && std::sscanf(text.c_str() + 1, "%6x", &value) == 1) {
      return {((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f};
    }
    if (!text.empty()) Say(name, "must be a colour written #RRGGBB");
    return {1, 1, 1};
  }
  engine::PrimitiveType Shape(const char* name) const {
    static const std::vector<std::pair<const char*, engine::PrimitiveType>> shapes = {
        {"Box", engine::PrimitiveType::Box},         {"Cylinder", engine::PrimitiveType::Cylinder},
        {"Cone", engine::PrimitiveType::Cone},       {"Sphere", engine::PrimitiveType::Sphere},
        {"Capsule", engine::PrimitiveType::Capsule}, {"Plane", engine::PrimitiveType::Plane}};
    const std::string text = Text(name);
    for (const auto& [shapeName, shape] : shapes)
      if (text == shapeName) return shape;
    if (!text.empty()) Say(name, "\"" + text + "\" is not a shape");
    return engine::PrimitiveType::Box;
  }
  // The elements of a list field, each with its index.
  std::vector<std::pair<std::size_t, const Json*>> Items(const char* name) const {
    std::vector<std::pair<std::size_t, const Json*>> items;
    const Json* field = Field(name);
    if (!field) return items;
    if (!field->is_array()) Say(name, "must be a list");
    for (std::size_t i = 0; field->is_array() && i < field->size(); ++i) items.emplace_back(i, &(*field)[i]);
    return items;
  }
  void Say(const std::string& name, const std::string& what) const {
    const std::string at = Where(name);
    problems_.AddFile(at.empty() ? "the layout " + what : at + " " + what);
  }
  // The object elements of a list field, each with its index; any other element is said and left out.
  std::vector<std::pair<std::size_t, const Json*>> Objects(const char* name) const {
    std::vector<std::pair<std::size_t, const Json*>> objects;
    for (const auto& [index, element] : Items(name)) {
      if (element->is_object()) {
        objects.emplace_back(index, element);
      } else {
        Say(fmt::format("{0}[{1}]", name, index), "must be an object");
      }
    }
    return objects;
  }
  FieldReader Child(const char* name) const {
    const Json* field = Field(name);
    return FieldReader(field ? *field : EmptyObject(), Where(name), problems_);
  }
  FieldReader Element(const char* list, std::size_t index, const Json& element) const {
    return FieldReader(element, Where(fmt::format("{0}[{1}]", list, index)), problems_);
  }
  // The lists of texts of an object field, by key.
  std::map<std::string, std::vector<std::string>> Groups(const char* name) const {
    std::map<std::string, std::vector<std::string>> groups;
    const Json* field = Field(name);
    if (field && !field->is_object()) Say(name, "must be an object of lists");
    if (!field || !field->is_object()) return groups;
    for (const auto& [key, list] : field->items()) groups[key] = TextsOf(&list, std::string(name) + "." + key);
    return groups;
  }

 private:
  static const Json& EmptyObject() {
    static const Json empty = Json::object();
    return empty;
  }
  std::string Where(const std::string& name) const {
    if (name.empty()) return where_;
    return where_.empty() ? name : where_ + "." + name;
  }

  const Json& object_;
  std::string where_;
  ProblemList& problems_;
};

std::vector<TownLayout::Piece> ReadPieces(const FieldReader& root, const char* list, bool solid) {
  std::vector<TownLayout::Piece> pieces;
  for (const auto& [index, element] : root.Objects(list)) {
    const FieldReader reader = root.Element(list, index, *element);
    TownLayout::Piece piece;
    piece.name = reader.Text("name");
    if (solid) piece.layer = reader.Text("layer");
    piece.shape = reader.Shape("shape");
    piece.position = reader.Vector("position", true);
    piece.size = reader.Vector("size", true, engine::Vector3::One());
    piece.yaw = reader.Number("yaw", 0.0f);
    piece.colour = reader.Colour("colour");
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

std::vector<TownLayout::Marker> ReadMarkers(const FieldReader& root) {
  std::vector<TownLayout::Marker> markers;
  for (const auto& [index, element] : root.Objects("markers")) {
    const FieldReader reader = root.Element("markers", index, *element);
    markers.push_back({reader.Text("name"), reader.Vector("position", true), reader.Vector("size", false),
                       reader.Number("yaw", 0.0f), reader.Text("tag", false)});
  }
  return markers;
}

void ReadRules(const FieldReader& root, TownLayout& layout) {
  for (const auto& [index, element] : root.Objects("layers")) {
    const FieldReader reader = root.Element("layers", index, *element);
    const float number = reader.Number("index", -1.0f);
    layout.layers[static_cast<int>(number)] = reader.Text("name");
  }
  layout.tags = root.Texts("tags");
  const std::vector<std::vector<std::string>> pairs = root.Routes("ignoredLayerPairs");
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i].size() == 2) {
      layout.ignoredLayerPairs.emplace_back(pairs[i][0], pairs[i][1]);
    } else {
      root.Say(fmt::format("ignoredLayerPairs[{0}]", i), "must be two layer names");
    }
  }
  const FieldReader navigation = root.Child("navigation");
  layout.walkableLayers = navigation.Texts("walkableLayers");
  layout.blockingLayers = navigation.Texts("blockingLayers");
}

void ReadJobPlaces(const FieldReader& root, TownLayout& layout) {
  for (const auto& [index, element] : root.Objects("danceStages")) {
    const FieldReader reader = root.Element("danceStages", index, *element);
    layout.danceStages.push_back(
        {reader.Text("stage"), reader.Text("pad"), reader.Text("trigger"), reader.Texts("spectators")});
  }
  for (const auto& [index, element] : root.Objects("policePlaces")) {
    const FieldReader reader = root.Element("policePlaces", index, *element);
    layout.policePlaces.push_back(
        {reader.Text("place"), reader.Text("target"), reader.Texts("spawnPoints"), reader.Routes("routes")});
  }
  for (const auto& [index, element] : root.Objects("taxiRoutes")) {
    const FieldReader reader = root.Element("taxiRoutes", index, *element);
    layout.taxiRoutes.push_back(
        {static_cast<int>(reader.Number("id", 0.0f)), reader.Text("pickup"), reader.Text("destination")});
  }
  const FieldReader shop = root.Child("cashierShop");
  layout.cashierShop = {shop.Text("stand"),        shop.Text("counter"),  shop.Text("door"),
                        shop.Texts("queue"),       shop.Texts("shelves"), shop.Texts("spawnPoints"),
                        shop.Texts("wanderPoints")};
}

void ReadTownPlaces(const FieldReader& root, TownLayout& layout) {
  layout.ground = root.Text("ground");
  layout.playerSpawn = root.Text("playerSpawn");
  layout.staircase = root.Texts("staircase");
  layout.ladder = root.Text("ladder");
  for (const auto& [index, element] : root.Objects("housePlots")) {
    const FieldReader reader = root.Element("housePlots", index, *element);
    layout.housePlots.push_back(
        {reader.Text("house"), reader.Text("plot"), reader.Text("point"), reader.Texts("doors")});
  }
  layout.allySpawnPoints = root.Texts("allySpawnPoints");
  layout.walkingRoutes = root.Routes("walkingRoutes");
  layout.parkedCars = root.Texts("parkedCars");
  layout.mapPickups = root.Groups("mapPickups");
  layout.timedPickups = root.Groups("timedPickups");
}
}  // namespace

TownLayout TownLayoutFile::Read(const std::filesystem::path& directory, ProblemList& problems) {
  TownLayout layout;
  const std::optional<Json> root = TableFile::Open(directory, problems);
  if (!root) return layout;
  const FieldReader reader(*root, "", problems);
  ReadRules(reader, layout);
  layout.solids = ReadPieces(reader, "solids", true);
  layout.decorations = ReadPieces(reader, "decorations", false);
  layout.markers = ReadMarkers(reader);
  ReadJobPlaces(reader, layout);
  ReadTownPlaces(reader, layout);
  return layout;
}
