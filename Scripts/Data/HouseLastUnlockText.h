#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Scripts/Data/Enums/HouseType.h"
#include "Scripts/Data/Enums/RoomType.h"

// The last built house piece as "{house}|{room}|{id}" with the value names.
class HouseLastUnlockText {
 public:
  struct Piece {
    HouseType house{};
    RoomType room{};
    int id = 0;
  };

  static std::string Write(const Piece& piece);
  // Nothing unless the text splits into exactly three parts that all parse.
  static std::optional<Piece> Read(std::string_view text);
};
