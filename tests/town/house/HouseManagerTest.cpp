/*
 * Checks that a HouseManager keeps its ceiling hidden until piece 5 of House1's Floor_2_CommonRoom
 * is built, whether it hears of this by event or finds it in the profile at its start.
 */
#include "town/house/HouseManager.h"

#include "Scripts/Event/BuildHomeEvent.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "tests/town/house/HouseFixture.h"

namespace {

using ZorvGame::Core::Runtime::EventManager::EventManager;

class HouseManagerTest : public HouseFixture {
 protected:
  HouseManager* AddManager() {
    auto* manager = world().CreateObject("HouseManager")->AddComponent<HouseManager>();
    manager->ceiling = world().CreateObject("Ceiling");
    return manager;
  }
  void BuildTheCommonRoomsLastPiece() {
    // The profile is updated before the event goes out, so a listener that looks the piece up
    // finds it built.
    Home().UnlockHomeItem(HouseType::House1, RoomType::Floor_2_CommonRoom, 5);
    EventManager::Instance().Raise(BuildHomeEvent(HouseType::House1, RoomType::Floor_2_CommonRoom, 5));
  }
};

TEST_F(HouseManagerTest, TheCeilingShowsOnceTheLastPieceOfTheCommonRoomIsBuilt) {
  // The shared table lacks this room, so the row is added before Reload makes a profile on it.
  table.rawHouses.push_back(Row(HouseType::House1, RoomType::Floor_2_CommonRoom, 5, "Lamp"));
  Reload();
  HouseManager* manager = AddManager();
  Frame();
  EXPECT_FALSE(manager->ceiling->activeSelf());
  EventManager::Instance().Raise(BuildHomeEvent(HouseType::House1, RoomType::Floor_1_Entrance, 1));
  EXPECT_FALSE(manager->ceiling->activeSelf());
  BuildTheCommonRoomsLastPiece();
  EXPECT_TRUE(manager->ceiling->activeSelf());

  // No event follows this manager's creation, so its ceiling can only show from the profile.
  HouseManager* next = AddManager();
  Frame();
  EXPECT_TRUE(next->ceiling->activeSelf()) << "built at the next start";
}

}  // namespace
