#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Data/Tables/RawHouseData.h"
#include "Scripts/Data/Tables/RawHouseUnlockData.h"
#include "Scripts/GameManger/GameManager.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "town/house/ButtonBuildHome.h"

// A store that keeps what each flush made durable, so a test can read what a
// kill after any flush would have kept.
class FlushRecordingStore : public engine::MemorySettingsStore {
 public:
  bool Flush() override {
    durable.push_back(Values());
    return MemorySettingsStore::Flush();
  }
  // The value of key in the last flush, or fallback.
  std::string DurableText(const std::string& key, const std::string& fallback = "absent") const {
    if (durable.empty() || !durable.back().count(key)) return fallback;
    return std::visit([](const auto& value) { return ToText(value); }, durable.back().at(key));
  }

  std::vector<engine::SettingsValues> durable;

 private:
  static std::string ToText(const std::string& value) { return value; }
  template <typename T>
  static std::string ToText(T value) {
    return std::to_string(value);
  }
};

// The game manager with a small house table and a profile on a fresh store:
//   House1 Floor_1_Entrance 1 "Floor" 150, 2, 3; Floor_1_Kitchen 1-3; Floor_1_LivingRoom 1; Floor_1_Garage 1-2;
//   House2 Floor_1_MainRoom 1, 2 "Floor_1_MainRoom_UpStair_1"; Floor_2_Base 1 "Floor_2_Base_Floor";
//   Floor_2_Room_1 1. House1 is free, House2 takes 2 adverts.
class HouseFixture : public enginetest::EngineTest {
 protected:
  using Piece = BuildHomeProfile::Piece;

  HouseFixture() {
    engine::SettingsStore::SetCurrent(&store);
    table.rawHouses = {
        Row(HouseType::House1, RoomType::Floor_1_Entrance, 1, "Floor", 150),
        Row(HouseType::House1, RoomType::Floor_1_Entrance, 2, "Front_Door"),
        Row(HouseType::House1, RoomType::Floor_1_Entrance, 3, "Shoe_Rack"),
        Row(HouseType::House1, RoomType::Floor_1_Kitchen, 1, "Kitchen_Floor"),
        Row(HouseType::House1, RoomType::Floor_1_Kitchen, 2, "Counter"),
        Row(HouseType::House1, RoomType::Floor_1_Kitchen, 3, "Fridge"),
        Row(HouseType::House1, RoomType::Floor_1_LivingRoom, 1, "Sofa"),
        Row(HouseType::House1, RoomType::Floor_1_Garage, 1, "Garage_Floor"),
        Row(HouseType::House1, RoomType::Floor_1_Garage, 2, "Car_Lift"),
        Row(HouseType::House2, RoomType::Floor_1_MainRoom, 1, "Main_Floor"),
        Row(HouseType::House2, RoomType::Floor_1_MainRoom, 2, "Floor_1_MainRoom_UpStair_1"),
        Row(HouseType::House2, RoomType::Floor_2_Base, 1, "Floor_2_Base_Floor"),
        Row(HouseType::House2, RoomType::Floor_2_Room_1, 1, "Bed"),
    };
    unlocks.rawHouseUnlocks = {{1, BuyType::Free, 0, HouseType::House1}, {2, BuyType::Video, 2, HouseType::House2}};
    game = world().CreateObject("GameManager")->AddComponent<GameManager>();
    Frame();
    game->rawHouseData = &table;
    game->rawHouseUnlockData = &unlocks;
    Reload();
    log.Clear();  // a game manager without its tables says so as it wakes
  }
  ~HouseFixture() override { engine::SettingsStore::SetCurrent(nullptr); }

  static RawHouse Row(HouseType house, RoomType room, int id, const std::string& name, int price = 100) {
    return RawHouse{house, room, id, price, 1, name};
  }
  // The profile as the next start reads the store.
  void Reload() {
    game->PlayerProfile = std::make_shared<PlayerProfile>(&table);
    game->PlayerProfile->Load();
  }
  PlayerProfile& Profile() { return *game->PlayerProfile; }
  BuildHomeProfile& Home() { return *Profile().BuildHomeProfile; }

  // A pad with its markers and price label, set up by the frames that follow.
  ButtonBuildHome* AddPad(HouseType house, RoomType room, int id) {
    engine::World::Batch batch(world());
    engine::GameObject* object = world().CreateObject("Pad_" + std::to_string(pads.size()));
    auto* pad = object->AddComponent<ButtonBuildHome>();
    pad->houseType = house;
    pad->roomType = room;
    pad->id = id;
    pad->red = world().CreateObject("Red", object->transform());
    pad->green = world().CreateObject("Green", object->transform());
    pad->tPrice = world().CreateObject("Price", object->transform())->AddComponent<engine::Text>();
    pads.push_back(pad);
    return pad;
  }
  // One pad for every row of the table, set up.
  void AddEveryPad() {
    for (const RawHouse& row : table.rawHouses) AddPad(row.HouseType, row.RoomType, row.Id);
    Frames(2);
  }
  std::vector<Piece> ShownPads() const {
    std::vector<Piece> shown;
    for (const ButtonBuildHome* pad : pads)
      if (pad->gameObject()->activeSelf()) shown.emplace_back(pad->houseType, pad->roomType, pad->id);
    return shown;
  }
  engine::Collider& Toucher(const std::string& tag) {
    engine::GameObject* object = world().CreateObject("Toucher");
    object->SetTag(tag);
    return *object->AddComponent<engine::BoxCollider>();
  }

  FlushRecordingStore store;
  RawHouseData table;
  RawHouseUnlockData unlocks;
  GameManager* game = nullptr;
  std::vector<ButtonBuildHome*> pads;
};
