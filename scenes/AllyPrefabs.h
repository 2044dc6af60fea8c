#pragma once

namespace engine {
class Resources;
}  // namespace engine

class ObjectPool;

// The townsfolk's templates, one per AIType in value order ("Ally_Moving",
// "Ally_Shooting", "Ally_Stay"): a dressed body with a capsule on the Ally layer,
// a navigation agent, health, and over the head a name label and a chat bubble
// that face the camera.
class AllyPrefabs {
 public:
  // Names the scripts probe on an ally: "NameLabel", "ChatBubble", "ChatText", "AllyHat_<HatType>".
  static constexpr const char* kNameLabel = "NameLabel";
  static constexpr const char* kChatBubble = "ChatBubble";
  static constexpr const char* kChatText = "ChatText";
  // Before the hat names of the outfit: "AllyHat_<HatType>".
  static constexpr const char* kHatPrefix = "Ally";

  static void Register(engine::Resources& resources, ObjectPool& pool);
};
