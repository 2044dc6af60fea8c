/*
 * Builds the small level tables, house tables and portrait sprites that the profile tests use as
 * input. The tables return just what a test put in, and the portraits get predictable pixels, so
 * expected results can be worked out by hand.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Scripts/Data/BaseJobData.h"
#include "Scripts/Data/JobDatabase.h"
#include "Scripts/Data/Tables/RawHouseData.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

// A level table with exactly the rows a test gives (level, required experience).
class FixedLevelTable : public BaseJobData {
 public:
  explicit FixedLevelTable(std::map<int, int> rows) : rows_(std::move(rows)) {}

  // A missing row gives no value, while a row with 0 is returned as it is. The code that asks has
  // to handle both.
  std::optional<JobLevelInfo> GetLevelInfo(int level) const override {
    const auto it = rows_.find(level);
    if (it == rows_.end()) return std::nullopt;
    return JobLevelInfo{level, it->second, "Title"};
  }
  std::vector<JobLevelInfo> GetAllLevelInfo() const override {
    std::vector<JobLevelInfo> all;
    for (const auto& [level, required] : rows_) all.push_back({level, required, "Title"});
    return all;
  }

 private:
  std::map<int, int> rows_;
};

// A house table of the given pieces, in order.
inline RawHouseData MakeHouseTable(const std::vector<RawHouse>& rows) {
  RawHouseData table;
  table.rawHouses = rows;
  return table;
}

inline RawHouse Piece(HouseType house, RoomType room, int id) {
  RawHouse row;
  row.HouseType = house;
  row.RoomType = room;
  row.Id = id;
  row.Price = 100;
  return row;
}

// Portrait sprites over small textures it keeps alive; each seed gives other pixels.
class PortraitKit {
 public:
  // The sprite gets a plain pointer to a texture owned by the kit, so the kit must outlive its
  // sprites unless a test wants a dangling one. Each texture has its own allocation, so its
  // address holds when the vector grows.
  std::shared_ptr<engine::Sprite> Make(int width, int height, std::uint8_t seed, bool readable = true) {
    auto& texture = textures_.emplace_back(std::make_unique<engine::Texture2D>(width, height));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Red is seed + x and wraps at 256, green is y and blue is the seed: with seed 40, pixel
        // (3, 2) is (43, 2, 40).
        texture->SetPixel(x, y, engine::Color32{static_cast<std::uint8_t>(seed + x), static_cast<std::uint8_t>(y),
                                                seed, 255}
                                    .ToColor());
      }
    }
    // Runs after the pixels are set, since it can make the texture unreadable.
    texture->Apply(false, !readable);
    return std::make_shared<engine::Sprite>(
        texture.get(), engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
        engine::Vector2(0.5f, 0.5f));
  }
  void FreeTextures() { textures_.clear(); }

 private:
  std::vector<std::unique_ptr<engine::Texture2D>> textures_;
};
