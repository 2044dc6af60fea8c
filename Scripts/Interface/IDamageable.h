#pragma once

namespace engine {
class Transform;
}  // namespace engine

// A townsperson that projectiles can hurt.
class IDamageable {
 public:
  virtual ~IDamageable() = default;

  // True while the character is dead.
  virtual bool IsDead() const = 0;
  // attacker: the shooter's transform, null when unknown.
  virtual void TakeDamage(int damage, engine::Transform* attacker) = 0;
  virtual void Die() = 0;
};
