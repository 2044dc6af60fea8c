#pragma once

#include <cstddef>
#include <vector>

#include "core/Runtime/EventManager/EventManager.h"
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

  // Each tab opens the page at its position; only the first tab is lit until the next tab event.
  template <typename Tab>
  static void NumberTabs(const std::vector<engine::Handle<Tab>>& tabs) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      if (Tab* tab = tabs[i].Get()) {
        tab->barType = static_cast<decltype(tab->barType)>(i);
        tab->UpdateBackgroundState({});
      }
    }
  }
  // Shows the remembered page, or the first when it is past the pages, after telling the tabs with a new
  // tab event; gives back the page shown.
  template <typename Event, typename Page>
  static Page ShowRemembered(const Pages& pages, Page remembered, const char* screen) {
    if (static_cast<std::size_t>(remembered) >= pages.size()) remembered = Page{};
    Event event;
    event.TapSelectType = remembered;
    ZorvGame::Core::Runtime::EventManager::EventManager::Instance().Raise(event);
    Show(pages, static_cast<std::size_t>(remembered), screen);
    return remembered;
  }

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
