#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "Scripts/Data/EnumTraits.h"
#include "Scripts/Data/Enums/PantsType.h"
#include "Scripts/Data/Enums/ShirtType.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class MaterialCollection;

// What the avatar's and the townsfolk's outfits share: the body mesh's material
// slots and the accessory objects switched on and off by their enum value.
class OutfitSlots {
 public:
  using Objects = std::vector<engine::Handle<engine::GameObject>>;

  static constexpr std::size_t kPantsSlot = 1;
  static constexpr std::size_t kShirtSlot = 2;

  // Puts pants and shirt into their slots of a body with more than 3 slots;
  // other bodies keep their materials, and a missing material keeps its slot.
  static void Dress(engine::Renderer* body, engine::Material* pants, engine::Material* shirt);

  // The game's collection material for type, or fallback when the collection has none.
  static engine::Material* Shirt(::ShirtType type, engine::Material* fallback);
  static engine::Material* Pants(::PantsType type, engine::Material* fallback);

  // Switches the entry at index on or off; says whether there was one.
  static bool SetShown(const Objects& objects, long long index, bool shown);
  static void HideAll(const Objects& objects);

 private:
  // The entry at index, or none when the index is outside the list or the entry is missing.
  static engine::GameObject* At(const Objects& objects, long long index);
  static const MaterialCollection* Collection();
  template <GameEnum E>
  static engine::Material* Lookup(const std::map<E, engine::Material*>& materials, E type, engine::Material* fallback);
};
