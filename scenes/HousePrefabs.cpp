/*
 * Builds the houses' pads, models, doors, ceiling and manager from the house table and the town
 * layout. For each plot, AddHouse numbers the rooms found in the table, turns room number and row
 * id into a position, and puts a build pad and a model there that carry the same house, room and
 * id, which is what ties the two together. AddDoors and the manager's points use objects found by
 * name, so the town's markers have to be in the world before Add runs. A plot, door or ceiling
 * without its marker is skipped and the rest is still built.
 */
#include "scenes/HousePrefabs.h"

#include <map>
#include <set>
#include <vector>

#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Data/Tables/RawHouseData.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Shapes.h"
#include "scenes/UiWidgets.h"
#include "town/house/ButtonBuildHome.h"
#include "town/house/DoorAutoOpen.h"
#include "town/house/HomeItem.h"
#include "town/house/HouseManager.h"

namespace {
// Metres: pads of a room stand kPiecePitch apart along x, rooms kRoomPitch apart
// along z from kFrontGap inside the plot's front edge, half the rooms in a
// second column kColumnGap to the east.
constexpr float kPiecePitch = 2.3f;
constexpr float kRoomPitch = 4.0f;
constexpr float kFrontGap = 4.0f;
constexpr float kSideGap = 4.5f;
constexpr float kColumnWidth = 12.5f;
// From the pad's centre to the model's: the pad ends at 0.75 and the model, 1.0 deep, starts at
// 1.0, so 0.25 stays free.
constexpr float kModelBehind = 1.5f;
constexpr engine::Vector3 kPadSize{1.5f, 0.06f, 1.5f};
constexpr engine::Vector3 kPadZone{1.5f, 2.0f, 1.5f};
constexpr engine::Vector3 kPlateLift{0.0f, 0.06f, 0.0f};  // above the lawn
constexpr engine::Vector3 kModelSize{1.6f, 1.0f, 1.0f};
constexpr float kLabelHeight = 1.3f;
// At this scale 130 by 56 canvas units come out at 1.04 by 0.448 metres.
constexpr float kLabelScale = 0.008f;  // metres per canvas unit
constexpr engine::Color kGreen{0.25f, 0.8f, 0.3f, 1.0f};
constexpr engine::Color kRed{0.9f, 0.25f, 0.2f, 1.0f};
constexpr engine::Color kPriceColour{1.0f, 0.85f, 0.2f, 1.0f};
constexpr engine::Color kBoardColour{0.08f, 0.08f, 0.1f, 0.7f};
constexpr engine::Color kCeilingColour{0.7f, 0.3f, 0.25f, 1.0f};
constexpr engine::Color kDoorColour{0.55f, 0.35f, 0.2f, 1.0f};
// One colour per room, in room order.
constexpr engine::Color kRoomColours[] = {
    {0.93f, 0.86f, 0.7f, 1.0f}, {0.75f, 0.85f, 0.95f, 1.0f}, {0.95f, 0.75f, 0.6f, 1.0f},
    {0.7f, 0.72f, 0.75f, 1.0f}, {0.7f, 0.9f, 0.9f, 1.0f},    {0.6f, 0.8f, 0.5f, 1.0f},
};
constexpr float kCeilingHeight = 4.0f;
// A door whose name holds this slides up; the others swing.
constexpr const char* kGarageWord = "Garage";

engine::GameObject* Visual(engine::World& world, engine::Resources& resources, const std::string& name,
                           engine::Transform* parent, engine::Vector3 size, engine::Color colour) {
  engine::GameObject* object = world.CreateObject(name, parent);
  Shapes::Add(resources, *object, engine::PrimitiveType::Box, size, colour);
  return object;
}
}  // namespace

// Also the key by which AddHouse spots repeated rows, so it has to contain everything that tells
// two pads apart.
std::string HousePrefabs::PadName(const RawHouse& row) {
  return "HousePad_" + EnumName(row.HouseType) + "_" + EnumName(row.RoomType) + "_" + std::to_string(row.Id);
}

std::string HousePrefabs::ModelName(const RawHouse& row) {
  return "HouseItem_" + EnumName(row.HouseType) + "_" + EnumName(row.RoomType) + "_" + std::to_string(row.Id);
}

HouseManager* HousePrefabs::Add(engine::World& world, engine::Resources& resources, const RawHouseData& table,
                                const TownLayout& layout) {
  for (const TownLayout::HousePlot& plot : layout.housePlots) AddHouse(world, resources, table, layout, plot.house);
  AddDoors(world, resources, layout);
  auto* manager = world.CreateObject(kManagerName)->AddComponent<HouseManager>();
  manager->ceiling = AddCeiling(world, resources, layout);
  for (const TownLayout::HousePlot& plot : layout.housePlots) {
    engine::GameObject* point = world.Find(plot.point);  // a missing marker was said by the content check
    if (plot.house == EnumName(HouseType::House1)) {
      manager->pointHouse1 = point ? point->transform() : nullptr;
      if (engine::GameObject* ground = world.Find(plot.plot)) manager->house1 = ground->transform();
    } else if (plot.house == EnumName(HouseType::House2)) {
      manager->pointHouse2 = point ? point->transform() : nullptr;
    }
  }
  return manager;
}

// Rooms fill the west column from the front, then the east one.
void HousePrefabs::AddHouse(engine::World& world, engine::Resources& resources, const RawHouseData& table,
                            const TownLayout& layout, const std::string& house) {
  const TownLayout::HousePlot* plot = nullptr;
  for (const TownLayout::HousePlot& candidate : layout.housePlots)
    if (candidate.house == house) plot = &candidate;
  const TownLayout::Marker* ground = plot ? layout.FindMarker(plot->plot) : nullptr;
  if (!ground) return;  // said by the content check
  // A set sorts the rooms by enum value and drops repeats, so the order of rows in the table has
  // no effect on which room gets which number.
  std::set<RoomType> rooms;
  for (const RawHouse& row : table.rawHouses)
    if (EnumName(row.HouseType) == house) rooms.insert(row.RoomType);
  std::map<RoomType, int> order;
  for (const RoomType room : rooms) order.emplace(room, static_cast<int>(order.size()));
  // Rounds up, so the first column takes the odd room: 5 rooms give 3 per column, rooms 0 to 2 in
  // the first and 3 and 4 in the second. Without rooms it is 0, but then no row gets as far as the
  // division below.
  const int perColumn = (static_cast<int>(rooms.size()) + 1) / 2;
  // The marker's position is the plot's centre; half the size back gives the corner from which the
  // gaps are measured.
  const engine::Vector3 corner = ground->position - engine::Vector3{ground->size.x, 0.0f, ground->size.z} * 0.5f;
  std::set<std::string> placed;
  for (const RawHouse& row : table.rawHouses) {
    // The name is inserted just for rows of this house; a second row with the same house, room and
    // id is skipped, so the first one wins.
    if (EnumName(row.HouseType) != house || !placed.insert(PadName(row)).second) continue;
    const int room = order.at(row.RoomType);
    // Ids count from 1. With 3 rooms per column, room 4 with id 2 stands 4.5 + 12.5 * 1 + 2.3 * 1
    // = 19.3 along x and 4.0 + 4.0 * 1 = 8.0 along z from the corner.
    const engine::Vector3 at =
        corner + engine::Vector3{kSideGap + kColumnWidth * static_cast<float>(room / perColumn) +
                                     kPiecePitch * static_cast<float>(row.Id - 1),
                                 0.0f, kFrontGap + kRoomPitch * static_cast<float>(room % perColumn)};
    AddPad(world, resources, row, at);
    AddModel(world, resources, row, at, room);
  }
}

ButtonBuildHome* HousePrefabs::AddPad(engine::World& world, engine::Resources& resources, const RawHouse& row,
                                      engine::Vector3 at) {
  engine::GameObject* object = world.CreateObject(PadName(row));
  object->transform()->SetPosition(at);
  auto* zone = object->AddComponent<engine::BoxCollider>();
  zone->SetSize(kPadZone);
  // Half the height up, so the zone reaches from the ground to 2.0 metres.
  zone->SetCenter({0.0f, kPadZone.y * 0.5f, 0.0f});
  zone->SetIsTrigger(true);
  auto* pad = object->AddComponent<ButtonBuildHome>();
  pad->houseType = row.HouseType;
  pad->roomType = row.RoomType;
  pad->id = row.Id;
  pad->green = Visual(world, resources, "Green", object->transform(), kPadSize, kGreen);
  pad->red = Visual(world, resources, "Red", object->transform(), kPadSize, kRed);
  // Both plates share one spot, their undersides 0.03 above the ground: lifted 0.06, less half
  // their 0.06 thickness.
  for (engine::GameObject* plate : {pad->green.Get(), pad->red.Get()}) plate->transform()->SetLocalPosition(kPlateLift);
  AddPriceLabel(world, *pad);
  return pad;
}

// A dark board with the price on it, facing the camera over the pad.
void HousePrefabs::AddPriceLabel(engine::World& world, ButtonBuildHome& pad) {
  engine::GameObject* board = world.CreateObject("PriceBoard", pad.transform());
  board->transform()->SetLocalPosition({0.0f, kLabelHeight, 0.0f});
  board->transform()->SetLocalScale(engine::Vector3::One() * kLabelScale);
  board->AddComponent<engine::RectTransform>()->sizeDelta = {130.0f, 56.0f};
  board->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::WorldSpace;
  UiWidgets::Image(world, "Board", *board->transform(), {{0.5f, 0.5f}, {}, {130.0f, 56.0f}}, kBoardColour)
      ->raycastTarget = false;
  engine::Text* price =
      UiWidgets::Label(world, "Price", *board->transform(), {{0.5f, 0.5f}, {}, {130.0f, 56.0f}}, "", 40);
  price->color = kPriceColour;
  price->richText = false;
  pad.tPrice = price;
}

void HousePrefabs::AddModel(engine::World& world, engine::Resources& resources, const RawHouse& row, engine::Vector3 at,
                            int room) {
  const engine::Color colour = kRoomColours[room % std::size(kRoomColours)];
  engine::GameObject* object = Visual(world, resources, ModelName(row), nullptr, kModelSize, colour);
  object->transform()->SetPosition(at + engine::Vector3{0.0f, kModelSize.y * 0.5f, kModelBehind});
  auto* model = object->AddComponent<HomeItem>();
  model->houseType = row.HouseType;
  model->roomType = row.RoomType;
  model->id = row.Id;
}

// Front doors swing open a quarter turn; the garage door slides up.
void HousePrefabs::AddDoors(engine::World& world, engine::Resources& resources, const TownLayout& layout) {
  for (const TownLayout::HousePlot& plot : layout.housePlots) {
    for (const std::string& name : plot.doors) {
      const TownLayout::Marker* marker = layout.FindMarker(name);
      engine::GameObject* object = world.Find(name);
      if (!marker || !object) continue;  // said by the content check
      // The zone sits on the marker's object and the door's box on a child, so the zone stays in
      // place while the leaf moves. It reaches 1.5 metres beyond the door on each side along x and
      // z.
      auto* zone = object->AddComponent<engine::BoxCollider>();
      zone->SetSize(marker->size + engine::Vector3{3.0f, 0.0f, 3.0f});
      zone->SetCenter({0.0f, marker->size.y * 0.5f, 0.0f});
      zone->SetIsTrigger(true);
      engine::GameObject* leaf =
          Visual(world, resources, name + "Leaf", object->transform(), marker->size, kDoorColour);
      leaf->transform()->SetLocalPosition({0.0f, marker->size.y * 0.5f, 0.0f});
      auto* door = object->AddComponent<DoorAutoOpen>();
      door->rotate.emplace_back(leaf->transform());
      const bool garage = name.find(kGarageWord) != std::string::npos;
      door->isRotate = !garage;
      door->isMove = garage;
      door->euler.push_back({0.0f, 90.0f, 0.0f});
      // One full door height above the closed place: a leaf 3 metres high has its centre at 1.5
      // when closed and at 4.5 here.
      door->posisitions.push_back({0.0f, marker->size.y * 1.5f, 0.0f});
    }
  }
}

engine::GameObject* HousePrefabs::AddCeiling(engine::World& world, engine::Resources& resources,
                                             const TownLayout& layout) {
  const TownLayout::Marker* ground = nullptr;
  for (const TownLayout::HousePlot& plot : layout.housePlots)
    if (plot.house == EnumName(HouseType::House1)) ground = layout.FindMarker(plot.plot);
  if (!ground) return nullptr;
  const engine::Vector3 size{ground->size.x - 2.0f, 0.3f, ground->size.z - 2.0f};
  engine::GameObject* ceiling = Visual(world, resources, kCeilingName, nullptr, size, kCeilingColour);
  ceiling->transform()->SetPosition(ground->position + engine::Vector3{0.0f, kCeilingHeight, 0.0f});
  // Starts switched off; Add hands the object, or null without a plot for the first house, to the
  // manager.
  ceiling->SetActive(false);
  return ceiling;
}
