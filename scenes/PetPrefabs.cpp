/*
 * Builds one template for each PetType and appends it to the pool's pets. PetTemplate puts the
 * script, navigation agent and audio source on the root and hangs the two body spheres and the
 * bubble trail below it as children. The script is then given the agent, trail and sounds it works
 * with.
 */
#include "scenes/PetPrefabs.h"

#include <string>

#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Pet/Pet.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "scenes/Shapes.h"
#include "scenes/SynthClips.h"

namespace {
// Metres, before the pet table's scale.
constexpr engine::Vector3 kBodySize{0.5f, 0.45f, 0.7f};
// The body is 0.45 high, so centred at 0.3 its underside hangs 0.075 above the ground.
constexpr engine::Vector3 kBodyAt{0.0f, 0.3f, 0.0f};
constexpr engine::Vector3 kHeadSize{0.35f, 0.35f, 0.35f};
constexpr engine::Vector3 kHeadAt{0.0f, 0.55f, 0.35f};
// Half the body's length of 0.7 behind the centre, so bubbles start at its rear end.
constexpr engine::Vector3 kTrailAt{0.0f, 0.2f, -0.35f};
constexpr float kTurnSpeed = 360.0f;  // degrees a second: a pet turns on the spot
constexpr engine::Color kBubbleColour{0.75f, 0.9f, 1.0f, 0.8f};
// One colour a kind, in PetType order.
constexpr engine::Color kColours[] = {{0.8f, 0.8f, 0.8f, 1.0f},    {0.35f, 0.55f, 0.95f, 1.0f},
                                      {0.95f, 0.45f, 0.15f, 1.0f}, {0.35f, 0.3f, 0.55f, 1.0f},
                                      {0.95f, 0.6f, 0.85f, 1.0f},  {0.55f, 0.1f, 0.2f, 1.0f}};

// Each part is a sphere stretched to the given size, on a child object so that it has its own
// offset from the root.
void AddPart(engine::Resources& resources, engine::GameObject& root, const char* name, engine::Vector3 at,
             engine::Vector3 size, engine::Color colour) {
  engine::GameObject* part = root.world().CreateObject(name, root.transform());
  part->transform()->SetLocalPosition(at);
  Shapes::Add(resources, *part, engine::PrimitiveType::Sphere, size, colour);
}

// The emitter is a child of the root and so moves with the pet.
engine::ParticleSystem* AddTrail(engine::GameObject& root) {
  engine::GameObject* object = root.world().CreateObject(PetPrefabs::kTrailName, root.transform());
  object->transform()->SetLocalPosition(kTrailAt);
  auto* trail = object->AddComponent<engine::ParticleSystem>();
  trail->loop = true;
  trail->playOnAwake = false;  // only while the pet walks
  trail->rateOverTime = 8.0f;
  trail->startSpeed = 0.3f;
  trail->startSize = 0.08f;
  trail->startColor = kBubbleColour;
  return trail;
}

Pet* PetTemplate(engine::Resources& resources, const TownLayout& layout, PetType type) {
  engine::GameObject* root = resources.CreateTemplate("Pet_" + EnumName(type));
  // A negative index means no layer to set, so the root keeps the one it has.
  if (const int layer = layout.LayerIndex("Pet"); layer >= 0) root->SetLayer(layer);
  // Indexed by the enum's number with no range check. The table has six colours, so numbers must
  // stay within 0 to 5 and a new pet needs a colour too.
  const engine::Color colour = kColours[EnumTraits<PetType>::ToNumber(type)];
  AddPart(resources, *root, "PetBody", kBodyAt, kBodySize, colour);
  AddPart(resources, *root, "PetHead", kHeadAt, kHeadSize, colour);
  auto* pet = root->AddComponent<Pet>();
  pet->petType = type;
  auto* agent = root->AddComponent<engine::NavMeshAgent>();
  agent->SetAngularSpeed(kTurnSpeed);
  pet->navAgent = agent;
  pet->bubleTrail = AddTrail(*root);
  pet->audioSource = root->AddComponent<engine::AudioSource>();
  pet->petSounds = {SynthClips::Get(resources, "PetChirp", 0.3f, engine::ClipSynth::Coin),
                    SynthClips::Get(resources, "PetTrill", 0.5f, engine::ClipSynth::Chime)};
  return pet;
}
}  // namespace

// Pets are appended in the order of the enum's entries, after anything already in the list.
void PetPrefabs::Register(engine::Resources& resources, const TownLayout& layout, ObjectPool& pool) {
  for (const auto& entry : EnumTraits<PetType>::Entries())
    pool.pets.emplace_back(PetTemplate(resources, layout, entry.value));
}
