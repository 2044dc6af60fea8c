#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/UI/ShopTile.h"
#include "engine/services/Analytics.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/services/ads/AdsTestFixture.h"

// A town with the game manager (its profile on a fresh store, with one small
// price table per kind), analytics and the scripted ad service, and shop
// tiles made on demand with every mark.
class ShopFixture : public adstest::AdsTest {
 protected:
  ShopFixture() {
    engine::SettingsStore::SetCurrent(&store);
    {
      engine::World::Batch batch(world());
      game = world().CreateObject("GameManager")->AddComponent<GameManager>();
      game->RawBaloData = &balos;
      game->RawFaceData = &faces;
      game->RawHatData = &hats;
      game->RawShirtData = &shirts;
      game->RawPantData = &pants;
      game->RawRifleData = &rifles;
      game->RawPetData = &pets;
      game->RawCarData = &cars;
      game->RawAnimationData = &animations;
    }
    Frame();
    log.Clear();  // a game manager without its other tables says so; the tests read only what follows
  }
  ~ShopFixture() override { engine::SettingsStore::SetCurrent(nullptr); }

  // A tile of class T under parent, with its marks; set its type and row before the first frame.
  template <typename T>
  T* AddTile(const std::string& name, engine::Transform* parent = nullptr) {
    engine::World::Batch batch(world());
    engine::GameObject* object = world().CreateObject(name, parent);
    auto* tile = object->AddComponent<T>();
    const auto mark = [&](const char* part) {
      engine::GameObject* child = world().CreateObject(part, object->transform());
      return engine::Handle<engine::GameObject>(child);
    };
    const auto label = [&](const char* part) { return mark(part)->template AddComponent<engine::Text>(); };
    tile->itemImg = mark("Icon")->template AddComponent<engine::Image>();
    tile->glow = mark("Glow");
    tile->glow->SetActive(false);  // as the scene builds it
    tile->videoIcon = mark("Video");
    tile->DiamondHolder = mark("Diamond");
    tile->DollarHolder = mark("Dollar");
    tile->LockIcon = mark("Lock");
    tile->DollarText = label("DollarText");
    tile->DiamondText = label("DiamondText");
    tile->adcountText = label("AdCount");
    tile->CupText = label("Cup");
    return tile;
  }

  static ShopTile::Row Priced(BuyType buyType, int price, int cups, int adverts = 0) {
    ShopTile::Row row;
    row.BuyType = buyType;
    row.Dolla = buyType == BuyType::Dolla ? price : 0;
    row.Gem = buyType == BuyType::Gem ? price : 0;
    row.CountVid = adverts;
    row.Cup = cups;
    return row;
  }
  template <typename R, typename E>
  static R RowOf(E R::*key, E type, const ShopTile::Row& price) {
    R row;
    row.*key = type;
    row.BuyType = price.BuyType;
    row.CountVid = price.CountVid;
    row.DoubleVid = price.DoubleVid;
    row.Gem = price.Gem;
    row.Dolla = price.Dolla;
    row.Cup = price.Cup;
    return row;
  }

  PlayerProfile& Profile() { return *game->PlayerProfile; }
  void Fund(int gold, int gems) {
    Profile().Gold = gold;
    Profile().Gem = gems;
  }

  // The shop's analytics events in order, as "name param=value".
  static std::vector<std::string> Reports() {
    std::vector<std::string> reports;
    for (const auto& record : engine::Analytics::Current().records()) {
      if (record.name.rfind("buy_", 0) != 0 && record.name.rfind("equip_", 0) != 0) continue;
      std::string line = record.name;
      for (const auto& param : record.params)
        if (const auto* text = std::get_if<std::string>(&param.value)) line += " " + param.name + "=" + *text;
      reports.push_back(line);
    }
    return reports;
  }
  static bool IsShown(const engine::Handle<engine::GameObject>& mark) { return mark && mark->activeSelf(); }

  engine::MemorySettingsStore store;
  GameManager* game = nullptr;
  RawBaloDataData balos;
  RawFaceDataData faces;
  RawHatDataData hats;
  RawShirtDataData shirts;
  RawPantDataData pants;
  RawRifleDataData rifles;
  RawPetDataData pets;
  RawCarDataData cars;
  RawAnimationDataData animations;
};
