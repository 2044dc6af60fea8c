/*
 * Fills a TownLayout from the root JSON object of the town file, one group of fields at a time.
 * The helpers take their values through a JsonFieldReader tied to the caller's problem list, so
 * reading goes on past a bad field and one pass can report several. Read hands back a layout even
 * after failures, so the caller must look at the problem list to know whether it is complete.
 * Several structs are filled by position, which ties the order of the reads to the order of the
 * members in TownLayout.
 */
#include "Scripts/Data/Content/TownLayoutFile.h"

#include <fmt/format.h>

#include <limits>
#include <optional>

#include "Scripts/Data/Content/JsonFieldReader.h"
#include "Scripts/Data/Content/TableFile.h"
#include "engine/physics/LayerMask.h"

namespace {
std::vector<TownLayout::Piece> ReadPieces(const JsonFieldReader& root, const char* list, bool solid) {
  std::vector<TownLayout::Piece> pieces;
  for (const JsonFieldReader::Item& item : root.Objects(list)) {
    const JsonFieldReader reader = root.Element(list, item);
    TownLayout::Piece piece;
    piece.name = reader.Text("name");
    // Only solids are asked for a layer; a decoration keeps the empty name, which CheckLayers does
    // not look at.
    if (solid) piece.layer = reader.Text("layer");
    piece.shape = reader.Shape("shape");
    piece.position = reader.Vector("position", true);
    // The fallback of one on each axis matches Piece's own default, so a size that could not be
    // read does not fail the above-zero test as well.
    piece.size = reader.Vector("size", true, engine::Vector3::One());
    piece.yaw = reader.Number("yaw", 0.0f);
    piece.colour = reader.Colour("colour");
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

std::vector<TownLayout::Marker> ReadMarkers(const JsonFieldReader& root) {
  std::vector<TownLayout::Marker> markers;
  for (const JsonFieldReader::Item& item : root.Objects("markers")) {
    const JsonFieldReader reader = root.Element("markers", item);
    // Filled by position: name, position, size, yaw, tag. Position and size have the same type, so
    // swapping them would still compile. Size and tag are read with false because a marker may be
    // a bare point and may be untagged.
    markers.push_back({reader.Text("name"), reader.Vector("position", true), reader.Vector("size", false),
                       reader.Number("yaw", 0.0f), reader.Text("tag", false)});
  }
  return markers;
}

void ReadRules(const JsonFieldReader& root, TownLayout& layout) {
  for (const JsonFieldReader::Item& item : root.Objects("layers")) {
    const JsonFieldReader reader = root.Element("layers", item);
    // The fallback -1 lies outside the allowed range of 0 to kLayerCount - 1, so a bad index
    // cannot be mistaken for layer 0.
    const int index = reader.Whole("index", -1, 0, engine::LayerMask::kLayerCount - 1);
    const std::string name = reader.Text("name");
    // An entry without a usable index is left out of the map, though its name has been read by
    // then and any fault in it noted.
    if (index >= 0) layout.layers[index] = name;
  }
  layout.tags = root.Texts("tags");
  const std::vector<std::vector<std::string>> pairs = root.TextLists("ignoredLayerPairs");
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // The size is tested before both names are taken, so a list of one name or three is reported
    // and dropped, and the other pairs are kept.
    if (pairs[i].size() == 2) {
      layout.ignoredLayerPairs.emplace_back(pairs[i][0], pairs[i][1]);
    } else {
      root.Say(fmt::format("ignoredLayerPairs[{0}]", i), "must be two layer names");
    }
  }
  const JsonFieldReader navigation = root.Child("navigation");
  layout.walkableLayers = navigation.Texts("walkableLayers");
  layout.blockingLayers = navigation.Texts("blockingLayers");
}

void ReadJobPlaces(const JsonFieldReader& root, TownLayout& layout) {
  for (const JsonFieldReader::Item& item : root.Objects("danceStages")) {
    const JsonFieldReader reader = root.Element("danceStages", item);
    layout.danceStages.push_back(
        {reader.Text("stage"), reader.Text("pad"), reader.Text("trigger"), reader.Texts("spectators")});
  }
  for (const JsonFieldReader::Item& item : root.Objects("policePlaces")) {
    const JsonFieldReader reader = root.Element("policePlaces", item);
    layout.policePlaces.push_back(
        {reader.Text("place"), reader.Text("target"), reader.Texts("spawnPoints"), reader.TextLists("routes")});
  }
  for (const JsonFieldReader::Item& item : root.Objects("taxiRoutes")) {
    const JsonFieldReader reader = root.Element("taxiRoutes", item);
    // The smallest id accepted is 1, which leaves the fallback 0 to mark a route whose id could
    // not be read. The route is kept, so its pickup and destination are still checked.
    layout.taxiRoutes.push_back(
        {reader.Whole("id", 0, 1, std::numeric_limits<int>::max()), reader.Text("pickup"), reader.Text("destination")});
  }
  const JsonFieldReader shop = root.Child("cashierShop");
  // Filled by position. The last four members are all lists of names, so two of them in the wrong
  // order would compile and send, say, shelves to the queue.
  layout.cashierShop = {shop.Text("stand"),        shop.Text("counter"),  shop.Text("door"),
                        shop.Texts("queue"),       shop.Texts("shelves"), shop.Texts("spawnPoints"),
                        shop.Texts("wanderPoints")};
}

void ReadTownPlaces(const JsonFieldReader& root, TownLayout& layout) {
  layout.ground = root.Text("ground");
  layout.playerSpawn = root.Text("playerSpawn");
  layout.staircase = root.Texts("staircase");
  layout.ladder = root.Text("ladder");
  for (const JsonFieldReader::Item& item : root.Objects("housePlots")) {
    const JsonFieldReader reader = root.Element("housePlots", item);
    layout.housePlots.push_back(
        {reader.Text("house"), reader.Text("plot"), reader.Text("point"), reader.Texts("doors")});
  }
  layout.allySpawnPoints = root.Texts("allySpawnPoints");
  layout.walkingRoutes = root.TextLists("walkingRoutes");
  layout.parkedCars = root.Texts("parkedCars");
  layout.mapPickups = root.TextGroups("mapPickups");
  layout.timedPickups = root.TextGroups("timedPickups");
}
}  // namespace

TownLayout TownLayoutFile::Read(const std::filesystem::path& directory, ProblemList& problems) {
  TownLayout layout;
  const std::optional<TableFile::Json> root = TableFile::Open(directory, problems);
  // With no root there is nothing to read, and the layout goes back with its defaults.
  if (!root) return layout;
  const JsonFieldReader reader(*root, "", problems);
  ReadRules(reader, layout);
  layout.solids = ReadPieces(reader, "solids", true);
  layout.decorations = ReadPieces(reader, "decorations", false);
  layout.markers = ReadMarkers(reader);
  ReadJobPlaces(reader, layout);
  ReadTownPlaces(reader, layout);
  return layout;
}
