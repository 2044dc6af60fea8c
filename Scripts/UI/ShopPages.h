#pragma once

#include <cstddef>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

// What the shop screens share: their pages, shown one at a time by index, and
// the refresh of their tiles as a screen opens.
class ShopPages {
 public:
  using Pages = std::vector<engine::Handle<engine::GameObject>>;

  static void HideAll(const Pages& pages);
  // Hides every page and shows the one at index; an index past the pages changes nothing.
  static bool Show(const Pages& pages, std::size_t index, const char* screen);

  template <typename Tile>
  static void Refresh(const std::vector<engine::Handle<Tile>>& tiles) {
    for (const engine::Handle<Tile>& handle : tiles)
      if (Tile* tile = handle.Get()) tile->SetInfo();
  }
  // Each tile is made active first; its page may still hide it.
  template <typename Tile>
  static void ActivateAndRefresh(const std::vector<engine::Handle<Tile>>& tiles) {
    for (const engine::Handle<Tile>& handle : tiles) {
      Tile* tile = handle.Get();
      if (!tile) continue;
      tile->gameObject()->SetActive(true);
      if (tile->gameObject()->activeSelf()) tile->SetInfo();
    }
  }
};
