/*
 * Changes what a character wears: swaps materials on the body mesh, shows or hides accessory
 * objects, and looks up shirt and pants materials. Nothing is kept between calls; the collection
 * is fetched through GameManager each time. The caller's fallback covers a missing manager,
 * collection or entry, so the result can go straight to Dress, which skips a null material.
 */
#include "Scripts/Data/OutfitSlots.h"

#include "Scripts/Data/MaterialCollection.h"
#include "Scripts/GameManger/GameManager.h"

void OutfitSlots::Dress(engine::Renderer* body, engine::Material* pants, engine::Material* shirt) {
  if (!body) return;
  // This is a local copy, so the edits reach the body only through SetSharedMaterials below.
  std::vector<engine::Material*> slots = body->sharedMaterials();
  // Three materials give 3 <= 3 and are left alone; four is the smallest count that passes.
  if (slots.size() <= kShirtSlot + 1) return;  // not a body with the outfit's slots
  if (pants) slots[kPantsSlot] = pants;
  if (shirt) slots[kShirtSlot] = shirt;
  body->SetSharedMaterials(slots);
}

engine::GameObject* OutfitSlots::At(const Objects& objects, long long index) {
  // The check runs on the signed value, so -1 is refused before the cast could make it a huge
  // index.
  if (index < 0 || index >= static_cast<long long>(objects.size())) return nullptr;
  return objects[static_cast<std::size_t>(index)].Get();
}

bool OutfitSlots::SetShown(const Objects& objects, long long index, bool shown) {
  engine::GameObject* object = At(objects, index);
  if (object) object->SetActive(shown);
  return object != nullptr;
}

void OutfitSlots::HideAll(const Objects& objects) {
  for (const auto& object : objects)
    if (object) object->SetActive(false);
}

const MaterialCollection* OutfitSlots::Collection() {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->MaterialCollection.Get() : nullptr;
}

template <GameEnum E>
engine::Material* OutfitSlots::Lookup(const std::map<E, engine::Material*>& materials, E type,
                                      engine::Material* fallback) {
  const auto it = materials.find(type);
  // An entry that exists but holds null also gives the fallback.
  return it != materials.end() && it->second ? it->second : fallback;
}

engine::Material* OutfitSlots::Shirt(::ShirtType type, engine::Material* fallback) {
  const MaterialCollection* collection = Collection();
  return collection ? Lookup(collection->shirts, type, fallback) : fallback;
}

engine::Material* OutfitSlots::Pants(::PantsType type, engine::Material* fallback) {
  const MaterialCollection* collection = Collection();
  return collection ? Lookup(collection->pants, type, fallback) : fallback;
}
