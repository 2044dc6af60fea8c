#pragma once

namespace engine {
class GameObject;
class Resources;
class World;
}  // namespace engine

// The managers, each built the same way as a scene object and as the template
// its singleton falls back on, registered under the manager's template name.
class ManagerPrefabs {
 public:
  static void Register(engine::Resources& resources);

  // Scene 0: the managers kept for the whole run, those with a fixed start order first.
  static void AddStartManagers(engine::World& world);
  // Scene 1: the game's own managers.
  static void AddTownManagers(engine::World& world);

 private:
  static void BuildTrackingManager(engine::GameObject& object);
  static void BuildTickManager(engine::GameObject& object);
  static void BuildAdManager(engine::GameObject& object);
  static void BuildGameController(engine::GameObject& object);
  static void BuildGameManager(engine::GameObject& object);
  static void BuildSoundManager(engine::GameObject& object);
  static void BuildRemoteConfigManager(engine::GameObject& object);
  static void BuildAppReviewManager(engine::GameObject& object);
  static void BuildNotificationManager(engine::GameObject& object);
};
