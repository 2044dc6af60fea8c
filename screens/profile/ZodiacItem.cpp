/*
 * Looks a sign's icon up in the game's sprite collection; with no collection the image keeps its
 * sprite.
 */
#include "screens/profile/ZodiacItem.h"

#include "Scripts/Data/SpriteCollection.h"
#include "Scripts/GameManger/GameManager.h"

void ZodiacChoice::SetIcon(const GameManager& game, Value sign, engine::Image& image) {
  if (game.spriteCollection) image.sprite = game.spriteCollection->GetZodiacSprite(sign);
}
