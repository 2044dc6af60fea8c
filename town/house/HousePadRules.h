#pragma once

#include "Scripts/Data/BuildHomeProfile.h"

class RawHouse;
class RawHouseData;

// town/house: the two houses the player builds piece by piece. The pads
// (ButtonBuildHome) take gold and build, the pieces (HomeItem) grow into view,
// the doors (DoorAutoOpen) open, the house manager shows the ceiling and holds
// the houses' points, and the house list (HousePanel, ItemHouse) unlocks a
// house by adverts and takes the player to it. They read the tables and the
// profile through the game manager and talk to each other on the event bus.

// Which build pads show, and which pieces open whole floors: rules on the
// build state and the house table only, so they hold without a scene.
class HousePadRules {
 public:
  using Piece = BuildHomeProfile::Piece;

  // Whether pad should show once last is the piece built last; the first rule that holds decides.
  static bool ShouldShow(const BuildHomeProfile& home, const RawHouseData& table, const Piece& pad, const Piece& last);
  // Pad 1 of a room that a set floor flag opens.
  static bool IsRoomUnlockedByFloorOpen(const BuildHomeProfile& home, const Piece& pad);
  // Sets the floor flag that building row opens, if any; does not save.
  static void CheckTriggerOpenFloor(BuildHomeProfile& home, const RawHouse& row);

 private:
  static bool OpensByRoomChain(const BuildHomeProfile& home, const RawHouseData& table, const Piece& pad,
                               const Piece& last);
  static bool IsShownOrFirst(const BuildHomeProfile& home, const Piece& pad);
};
