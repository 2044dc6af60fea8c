/*
 * Writes one product and its count into a basket line. A count of 3 reads "x3", while the price
 * stays that of a single unit. Each label is optional and is filled independently of the others.
 */
#include "jobs/cashier/CashierItem.h"

#include <string>

#include "Scripts/GameManger/GameManager.h"
#include "engine/log/Log.h"

void CashierItem::SetInfor(const RawJobCashier& raw, int quantityValue) {
  if (engine::Text* label = quantity.Get()) label->text = "x" + std::to_string(quantityValue);
  if (engine::Text* label = price.Get()) label->text = std::to_string(raw.Price);
  if (engine::Text* label = productName.Get()) label->text = raw.Name;
  engine::Image* picture = icon.Get();
  if (!picture) return;
  const GameManager* game = GameManager::Instance();
  const SpriteCollection* sprites = game ? game->spriteCollection.Get() : nullptr;
  // Stays null when the product has no picture, and is still assigned below, so a reused line does
  // not keep the previous product's picture.
  engine::Sprite* sprite = nullptr;
  if (sprites)
    if (const auto found = sprites->spriteProducts.find(raw.prodType); found != sprites->spriteProducts.end())
      sprite = found->second;
  if (!sprite) engine::Log::WarningF("CashierItem: no picture for {0}", EnumName(raw.prodType));
  picture->sprite = sprite;
}
