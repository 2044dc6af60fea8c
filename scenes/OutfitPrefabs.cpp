/*
 * Builds bodies and accessories out of primitive shapes for the avatar and the townsfolk.
 * AddOutfit does the shared part, which is default materials, body and hats. DressAvatar then adds
 * hair, backpacks and faces as child objects, while DressTownsperson adds two empty attachment
 * points and AddNpcAccessories puts separate templates in the pool. Materials are found by name in
 * Resources, so a change to one shows on everybody who wears it. The order of the piece lists
 * follows the enums.
 */
#include "scenes/OutfitPrefabs.h"

#include <array>
#include <memory>

#include "Scripts/AIBot/AllyOutFIt.h"
#include "Scripts/AIBot/BaloReference.h"
#include "Scripts/AIBot/FaceReference.h"
#include "Scripts/Data/Enums/BaloType.h"
#include "Scripts/Data/Enums/FaceType.h"
#include "Scripts/Data/Enums/HatType.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Player/PlayerOutFit.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Resources.h"
#include "scenes/Shapes.h"

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// Where things sit on a body whose feet are at the origin and which faces +z.
constexpr Vector3 kHeadTop{0, 1.74f, 0};
// The backpack is 0.14 deep, so centred here its front face is at -0.15, just behind the torso's
// back at -0.14.
constexpr Vector3 kBack{0, 1.15f, -0.22f};
// The head's front is at 0.13. A face piece 0.04 deep reaches from 0.12 to 0.16 and so shows in
// front of it.
constexpr Vector3 kEyes{0, 1.57f, 0.14f};
constexpr Vector3 kBaloSize{0.3f, 0.34f, 0.14f};
constexpr Vector3 kFaceSize{0.22f, 0.07f, 0.04f};
constexpr int kNpcAccessoryKinds = 3;

// A part of the body: a shape of size centred at centre.
std::shared_ptr<const engine::Mesh> Part(PrimitiveType shape, Vector3 size, Vector3 centre) {
  // The offset is written into the vertices, because the four parts share one renderer and have no
  // transforms of their own to place them.
  auto mesh = std::make_shared<engine::Mesh>(engine::MeshPrimitives::Create(shape, size));
  for (Vector3& vertex : mesh->vertices) vertex = vertex + centre;
  return mesh;
}

}  // namespace

// What both outfits are made of: the body with its default materials and the hats.
template <typename Outfit>
Outfit* OutfitPrefabs::AddOutfit(engine::Resources& resources, engine::GameObject& owner) {
  // Fetched first because the body needs the male pair at once, while the outfit keeps both pairs
  // for later changes of clothes.
  const Defaults defaults = DefaultMaterials(resources);
  auto* outfit = owner.AddComponent<Outfit>();
  outfit->skinMesh = AddBody(resources, owner, defaults);
  outfit->maleDefaultShirtMaterial = defaults.maleShirt;
  outfit->maleDefaultPantsMaterial = defaults.malePants;
  outfit->femaleDefaultShirtMaterial = defaults.femaleShirt;
  outfit->femaleDefaultPantsMaterial = defaults.femalePants;
  outfit->Hats = AddHats(resources, owner);
  return outfit;
}

PlayerOutFit* OutfitPrefabs::DressAvatar(engine::Resources& resources, engine::GameObject& avatar) {
  auto* outfit = AddOutfit<PlayerOutFit>(resources, avatar);
  const Color hair{0.3f, 0.2f, 0.12f, 1};
  outfit->maleHair =
      AddPiece(resources, avatar, "Hair_Male", {0, 1.68f, 0}, {PrimitiveType::Box, {0.28f, 0.08f, 0.28f}, hair});
  outfit->femaleHair =
      AddPiece(resources, avatar, "Hair_Female", {0, 1.5f, -0.13f}, {PrimitiveType::Box, {0.3f, 0.36f, 0.1f}, hair});
  // AddPiece leaves each piece inactive, so the male hair is switched on here to go with the male
  // shirt and pants the body starts in.
  outfit->maleHair->SetActive(true);
  outfit->balos = AddPerValue<BaloType>(resources, avatar, "Balo_", kBack, kBaloSize);
  outfit->Faces = AddPerValue<FaceType>(resources, avatar, "Face_", kEyes, kFaceSize);
  return outfit;
}

// Backpack and face are not built here. The two points carry the same offsets the avatar's pieces
// have, ready for an accessory to be attached.
AllyOutFIt* OutfitPrefabs::DressTownsperson(engine::Resources& resources, engine::GameObject& body) {
  auto* outfit = AddOutfit<AllyOutFIt>(resources, body);
  outfit->baloParent = AddPoint(body, kBaloParentName, kBack);
  outfit->faceParent = AddPoint(body, kFaceParentName, kEyes);
  return outfit;
}

void OutfitPrefabs::AddNpcAccessories(engine::Resources& resources, ObjectPool& pool) {
  // Names count from 1, so kind 0 makes "BaloForBot_1" and "FaceForBot_1". Both lists grow by one
  // in each round, which keeps backpack and face of a kind at the same index.
  for (int kind = 0; kind < kNpcAccessoryKinds; ++kind) {
    const std::string number = std::to_string(kind + 1);
    engine::GameObject* balo = resources.CreateTemplate("BaloForBot_" + number);
    const Look baloLook = Varied(kind, kBaloSize);
    Shapes::Add(resources, *balo, baloLook.shape, baloLook.size, baloLook.colour);
    pool.baloForbot.emplace_back(balo->AddComponent<BaloReference>());
    engine::GameObject* face = resources.CreateTemplate("FaceForBot_" + number);
    // Shifted by three so that faces don't repeat the backpacks' looks: backpacks use 0 to 2 (box,
    // cylinder, sphere) and faces 3 to 5 (capsule, box, cylinder), each with its own colour.
    const Look faceLook = Varied(kind + kNpcAccessoryKinds, kFaceSize);
    Shapes::Add(resources, *face, faceLook.shape, faceLook.size, faceLook.colour);
    pool.faceForBot.emplace_back(face->AddComponent<FaceReference>());
  }
}

// Slot 0 skin (the head), 1 pants (the legs), 2 shirt (the torso), 3 shoes.
engine::SkinnedMeshRenderer* OutfitPrefabs::AddBody(engine::Resources& resources, engine::GameObject& owner,
                                                    const Defaults& defaults) {
  engine::GameObject* body = owner.world().CreateObject(kBodyName, owner.transform());
  auto* mesh = body->AddComponent<engine::SkinnedMeshRenderer>();
  // The order here must match the part meshes below, since a slot's material is drawn on the part
  // at the same index. Swapping two entries would put, say, the shirt's colour on the legs.
  mesh->SetSharedMaterials({NamedMaterial(resources, "Outfit_Skin", {0.95f, 0.78f, 0.62f, 1}), defaults.malePants,
                            defaults.maleShirt, NamedMaterial(resources, "Outfit_Shoes", {0.15f, 0.12f, 0.1f, 1})});
  // The parts stack up from the feet: shoes 0 to 0.08, legs 0.08 to 0.88, torso 0.81 to 1.43 and
  // head 1.42 to 1.70. Torso and legs overlap, as do head and torso, so no gap shows between them.
  mesh->SetPartMeshes({Part(PrimitiveType::Sphere, {0.26f, 0.28f, 0.26f}, {0, 1.56f, 0}),
                       Part(PrimitiveType::Box, {0.34f, 0.8f, 0.22f}, {0, 0.48f, 0}),
                       Part(PrimitiveType::Capsule, {0.46f, 0.62f, 0.28f}, {0, 1.12f, 0}),
                       Part(PrimitiveType::Box, {0.36f, 0.08f, 0.3f}, {0, 0.04f, 0.02f})});
  return mesh;
}

OutfitPrefabs::Defaults OutfitPrefabs::DefaultMaterials(engine::Resources& resources) {
  // Filled by position in the order of the struct's fields. The four have the same type, so a
  // swapped pair would still compile.
  return {NamedMaterial(resources, "Outfit_MaleShirt", {0.25f, 0.45f, 0.8f, 1}),
          NamedMaterial(resources, "Outfit_MalePants", {0.2f, 0.25f, 0.4f, 1}),
          NamedMaterial(resources, "Outfit_FemaleShirt", {0.9f, 0.45f, 0.6f, 1}),
          NamedMaterial(resources, "Outfit_FemalePants", {0.45f, 0.3f, 0.6f, 1})};
}

engine::Material* OutfitPrefabs::NamedMaterial(engine::Resources& resources, const std::string& name, Color colour) {
  // The first caller decides the colour: once the name exists, the colour passed in is ignored and
  // the existing material is returned.
  if (auto* material = resources.Load<engine::Material>(name)) return material;
  auto material = std::make_unique<engine::Material>();
  material->SetName(name);
  material->SetColor(colour);
  // The pointer is taken before the move, which empties the unique_ptr and hands the material over
  // to Resources.
  engine::Material* kept = material.get();
  resources.AddAsset(name, std::move(material));
  return kept;
}

// Makes one wearable as a child of the owner, hidden until something activates it. The position is
// local to the owner's feet.
engine::GameObject* OutfitPrefabs::AddPiece(engine::Resources& resources, engine::GameObject& owner,
                                            const std::string& name, Vector3 at, const Look& look) {
  engine::GameObject* piece = owner.world().CreateObject(name, owner.transform());
  piece->transform()->SetLocalPosition(at);
  Shapes::Add(resources, *piece, look.shape, look.size, look.colour);
  piece->SetActive(false);
  return piece;
}

engine::Transform* OutfitPrefabs::AddPoint(engine::GameObject& owner, const std::string& name, Vector3 at) {
  engine::GameObject* point = owner.world().CreateObject(name, owner.transform());
  point->transform()->SetLocalPosition(at);
  return point->transform();
}

OutfitPrefabs::Objects OutfitPrefabs::AddHats(engine::Resources& resources, engine::GameObject& owner) {
  // Rows are looked up by the enum's number, so they must stand in that order and the numbers must
  // run from 0 to the count less one. A new hat needs a row here too: a missing one compiles and
  // leaves an empty look with size zero.
  static const std::array<Look, EnumTraits<HatType>::Count()> looks{{
      {PrimitiveType::Box, {0.3f, 0.1f, 0.3f}, {0.35f, 0.22f, 0.12f, 1}},          // Default
      {PrimitiveType::Sphere, {0.3f, 0.16f, 0.3f}, {0.85f, 0.85f, 0.85f, 1}},      // HairBlackWhite
      {PrimitiveType::Cone, {0.26f, 0.26f, 0.26f}, {0.95f, 0.4f, 0.1f, 1}},        // HairFire
      {PrimitiveType::Sphere, {0.3f, 0.16f, 0.3f}, {0.95f, 0.55f, 0.75f, 1}},      // HairPink
      {PrimitiveType::Cylinder, {0.3f, 0.1f, 0.3f}, {0.4f, 0.8f, 0.9f, 1}},        // HairRainbow
      {PrimitiveType::Sphere, {0.32f, 0.2f, 0.32f}, {0.55f, 0.55f, 0.6f, 1}},      // HairSmoke
      {PrimitiveType::Cylinder, {0.32f, 0.14f, 0.32f}, {0.08f, 0.08f, 0.08f, 1}},  // HairGangstaBlackWhite
      {PrimitiveType::Sphere, {0.36f, 0.22f, 0.36f}, {0.12f, 0.1f, 0.1f, 1}},      // HairNoodleBlack
      {PrimitiveType::Capsule, {0.14f, 0.34f, 0.14f}, {0.55f, 0.3f, 0.75f, 1}},    // HairPonytailPurple
  }};
  Objects hats;
  // Unlike the backpacks and faces, Default gets a real object here, so no entry of the list is
  // empty.
  for (const auto& entry : EnumTraits<HatType>::Entries()) {
    const Look& look = looks[static_cast<std::size_t>(EnumTraits<HatType>::ToNumber(entry.value))];
    hats.emplace_back(AddPiece(resources, owner, "Hat_" + std::string(entry.name), kHeadTop, look));
  }
  return hats;
}

template <typename E>
OutfitPrefabs::Objects OutfitPrefabs::AddPerValue(engine::Resources& resources, engine::GameObject& owner,
                                                  const std::string& prefix, Vector3 at, Vector3 size) {
  Objects pieces;
  for (const auto& entry : EnumTraits<E>::Entries()) {
    const int index = EnumTraits<E>::ToNumber(entry.value);
    // The empty handle holds Default's place. Without it each later piece would move down by one
    // and an index taken from the enum would pick its neighbour.
    if (index == 0) {
      pieces.emplace_back();  // Default: nothing to wear
      continue;
    }
    pieces.emplace_back(AddPiece(resources, owner, prefix + std::string(entry.name), at, Varied(index, size)));
  }
  return pieces;
}

// Shapes repeat after 4 and colours after 10, so a pair of the two comes back only after 20. Index
// 13, for example, gives 13 % 4 = 1, the cylinder, and 13 % 10 = 3, the blue. The size is passed
// through unchanged.
OutfitPrefabs::Look OutfitPrefabs::Varied(int index, Vector3 size) {
  static constexpr std::array<Color, 10> kPalette{{{0.9f, 0.3f, 0.25f, 1},
                                                   {0.95f, 0.7f, 0.2f, 1},
                                                   {0.35f, 0.75f, 0.35f, 1},
                                                   {0.25f, 0.55f, 0.9f, 1},
                                                   {0.6f, 0.35f, 0.8f, 1},
                                                   {0.95f, 0.55f, 0.75f, 1},
                                                   {0.4f, 0.85f, 0.85f, 1},
                                                   {0.55f, 0.4f, 0.25f, 1},
                                                   {0.2f, 0.2f, 0.22f, 1},
                                                   {0.9f, 0.9f, 0.9f, 1}}};
  static constexpr std::array<PrimitiveType, 4> kShapes{PrimitiveType::Box, PrimitiveType::Cylinder,
                                                        PrimitiveType::Sphere, PrimitiveType::Capsule};
  const auto at = static_cast<std::size_t>(index);
  return {kShapes[at % kShapes.size()], size, kPalette[at % kPalette.size()]};
}
