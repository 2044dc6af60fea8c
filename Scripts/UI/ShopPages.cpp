/*
 * Switches pages by hiding all of them before showing one, so two are not left open together.
 */
#include "Scripts/UI/ShopPages.h"

#include "engine/log/Log.h"

void ShopPages::HideAll(const Pages& pages) {
  for (const engine::Handle<engine::GameObject>& page : pages)
    if (engine::GameObject* object = page.Get()) object->SetActive(false);
}

bool ShopPages::Show(const Pages& pages, std::size_t index, const char* screen) {
  if (index >= pages.size()) return false;
  HideAll(pages);
  if (engine::GameObject* page = pages[index].Get()) page->SetActive(true);
  else engine::Log::WarningF("{0}: page {1} is not set; no page is shown", screen, index);
  // True means the index was in range, even when its handle is empty and no page appears.
  return true;
}
