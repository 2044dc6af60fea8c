#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/render/PrimitiveType.h"

namespace engine {
class GameObject;
class Material;
class Resources;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

class AllyOutFIt;
class ObjectPool;
class PlayerOutFit;

// The clothes of everyone in the town as primitives: a body 1.7 m tall with
// its pivot at the feet, drawn in four parts (skin, pants, shirt, shoes: one
// material slot each), hats and hairdos on the head, backpacks on the back and
// face accessories before the eyes, each a small shape of its own colour.
class OutfitPrefabs {
 public:
  // Names the scripts probe: "Body", "Hair_Male", "Hair_Female", "Hat_<HatType>",
  // "Balo_<BaloType>", "Face_<FaceType>", "BaloParent", "FaceParent".
  static constexpr const char* kBodyName = "Body";
  static constexpr const char* kBaloParentName = "BaloParent";
  static constexpr const char* kFaceParentName = "FaceParent";

  // The avatar's body, hair, hats, backpacks and faces (Default has no object),
  // all hidden but the male hair, and its outfit component wired to them.
  static PlayerOutFit* DressAvatar(engine::Resources& resources, engine::GameObject& avatar);
  // A townsperson's body, hats and attachment points, with its outfit component.
  static AllyOutFIt* DressTownsperson(engine::Resources& resources, engine::GameObject& body);
  // The backpack and face templates townsfolk wear, registered by name, into the catalogue.
  static void AddNpcAccessories(engine::Resources& resources, ObjectPool& pool);

 private:
  using Objects = std::vector<engine::Handle<engine::GameObject>>;

  // How one accessory looks: a shape, its size and its colour.
  struct Look {
    engine::PrimitiveType shape;
    engine::Vector3 size;
    engine::Color colour;
  };
  // The four default materials, shared by every body.
  struct Defaults {
    engine::Material* maleShirt;
    engine::Material* malePants;
    engine::Material* femaleShirt;
    engine::Material* femalePants;
  };

  static engine::SkinnedMeshRenderer* AddBody(engine::Resources& resources, engine::GameObject& owner,
                                              const Defaults& defaults);
  static Defaults DefaultMaterials(engine::Resources& resources);
  template <typename Outfit>
  static Outfit* AddOutfit(engine::Resources& resources, engine::GameObject& owner);
  static engine::Material* NamedMaterial(engine::Resources& resources, const std::string& name, engine::Color colour);
  static engine::GameObject* AddPiece(engine::Resources& resources, engine::GameObject& owner, const std::string& name,
                                      engine::Vector3 at, const Look& look);
  static engine::Transform* AddPoint(engine::GameObject& owner, const std::string& name, engine::Vector3 at);
  static Objects AddHats(engine::Resources& resources, engine::GameObject& owner);
  // One hidden piece per value of the enum but Default, which shows nothing, at the list's place.
  template <typename E>
  static Objects AddPerValue(engine::Resources& resources, engine::GameObject& owner, const std::string& prefix,
                             engine::Vector3 at, engine::Vector3 size);
  // A look of its own for the index-th piece of a kind.
  static Look Varied(int index, engine::Vector3 size);
};
