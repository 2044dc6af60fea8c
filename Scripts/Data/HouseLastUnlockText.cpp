/*
 * Writes a house piece as three fields joined by bars and reads it back, rejecting the whole text
 * if one field fails.
 */
#include "Scripts/Data/HouseLastUnlockText.h"

#include <vector>

#include <fmt/format.h>

#include "Scripts/Data/IntText.h"

std::string HouseLastUnlockText::Write(const Piece& piece) {
  return fmt::format("{0}|{1}|{2}", EnumName(piece.house), EnumName(piece.room), piece.id);
}

std::optional<HouseLastUnlockText::Piece> HouseLastUnlockText::Read(std::string_view text) {
  std::vector<std::string_view> parts;
  while (true) {
    const auto bar = text.find('|');
    // Without a further bar this takes the rest. Empty parts are kept, so "House1||3" has three
    // parts and fails on the room name.
    parts.push_back(text.substr(0, bar));
    if (bar == std::string_view::npos) break;
    text.remove_prefix(bar + 1);
  }
  if (parts.size() != 3) return std::nullopt;
  const auto house = EnumTraits<HouseType>::Parse(parts[0]);
  const auto room = EnumTraits<RoomType>::Parse(parts[1]);
  const auto id = IntText::TryParse(parts[2]);
  if (!house || !room || !id) return std::nullopt;
  return Piece{*house, *room, *id};
}
