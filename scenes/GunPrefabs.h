#pragma once

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

class AllyGun;
class GunForPlayer;
class ObjectPool;

// Guns as primitives: a child "Gun" of the character holding one small model per gun
// id ("Gun_<GunType>", hidden) with its muzzle point, and the projectile template
// "Projectile" every gun fires: a trigger sphere on a body without gravity that
// leaves a trail and shows an impact effect.
class GunPrefabs {
 public:
  static constexpr const char* kGunName = "Gun";
  // Townsfolk carry the first few guns of the table.
  static constexpr int kTownspersonGuns = 6;

  static void AddProjectile(engine::Resources& resources, ObjectPool& pool);
  // The avatar's gun, every gun of the table.
  static GunForPlayer* ArmAvatar(engine::Resources& resources, engine::GameObject& avatar);
  // pool: the catalogue being registered, whose projectile the gun fires.
  static AllyGun* ArmTownsperson(engine::Resources& resources, engine::GameObject& body, const ObjectPool& pool);

 private:
  template <typename Gun>
  static Gun* AddGun(engine::Resources& resources, engine::GameObject& owner, int count, const ObjectPool* pool);
};
