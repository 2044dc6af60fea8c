/*
 * Detects what a projectile hits, in two ways that share one outcome. FixedUpdate sweeps a sphere
 * ahead and either ends the flight on an impact surface or passes a character on to
 * OnTriggerEnter, which the physics engine also calls on a real contact. OnTriggerEnter decides on
 * damage, and HandleCollision shows the impact and removes the projectile, with hasImpacted_
 * holding it to one run per launch. SetInfo must come first, as both paths stop without a
 * projectile.
 */
#include "Scripts/Player/VantrelProjectileScript.h"

#include <algorithm>

#include "Scripts/Interface/IDamageable.h"
#include "Scripts/Jobs/Police/Thief.h"
#include "Scripts/Player/Player.h"
#include "Scripts/Player/PlayerHealth.h"
#include "Scripts/Player/ProjectTile.h"
#include "engine/loop/Time.h"
#include "engine/object/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Tweens.h"

namespace {
// How far ahead of one fixed step the sphere is swept, as a share of the step's travel.
constexpr float kSweepAhead = 1.5f;

// A clone of the effect template at the point, gone after seconds; the call goes with the clone.
engine::ParticleSystem* CloneFor(const engine::ParticleSystem& effect, engine::Vector3 at, engine::Quaternion rotation,
                                 engine::Transform* parent) {
  // A missing clone or one without a particle system gives null, which DestroyLater accepts.
  engine::GameObject* clone = engine::Instantiate(*effect.gameObject(), at, rotation, parent);
  return clone ? clone->GetComponent<engine::ParticleSystem>() : nullptr;
}

void DestroyLater(engine::ParticleSystem* effect, float seconds) {
  if (!effect) return;
  engine::GameObject* object = effect->gameObject();
  // The callback holds a plain pointer, so the call is tied to the object it will destroy.
  engine::Tweens::DelayedCall(
      seconds, [object] { engine::Destroy(object); }, false)
      ->SetTarget(object);
}
}  // namespace

VantrelProjectileScript::VantrelProjectileScript() = default;
VantrelProjectileScript::VantrelProjectileScript(const VantrelProjectileScript& other) = default;
VantrelProjectileScript::~VantrelProjectileScript() = default;

void VantrelProjectileScript::Start() {
  sphereCollider_ = gameObject()->GetComponent<engine::SphereCollider>();
  rigidbody_ = gameObject()->GetComponent<engine::Rigidbody>();
  if (engine::SphereCollider* sphere = sphereCollider_.Get()) {
    // As a trigger, the collider reports contacts to OnTriggerEnter instead of bouncing off what
    // it touches.
    sphere->SetIsTrigger(true);
    rad_ = sphere->radius();
  } else {
    // Without a sphere collider the sweep still needs a width.
    rad_ = colliderRadius;
  }
}

void VantrelProjectileScript::SetInfo(ProjectTile& projectile) {
  projectile_ = &projectile;
  // Arms the script for a new flight; left true, it would switch off both the sweep and the
  // impact.
  hasImpacted_ = false;
  if (const engine::ParticleSystem* trail = projectileParticle.Get())
    trail_ = CloneFor(*trail, transform()->position(), transform()->rotation(), transform());
}

bool VantrelProjectileScript::IsImpactSurface(const engine::GameObject& object) const {
  // Tags must match exactly. With the initial list, an object tagged "Untagged" is a surface and
  // one with another tag is not.
  return std::find(collisionTags.begin(), collisionTags.end(), object.tag()) != collisionTags.end();
}

bool VantrelProjectileScript::IsShooter(const engine::GameObject& object) const {
  const ProjectTile* projectile = projectile_.Get();
  // Compares the objects by address. With no projectile or no shooter nothing matches.
  return projectile && projectile->GetShooter() == &object;
}

void VantrelProjectileScript::Stop() {
  if (engine::Rigidbody* body = rigidbody_.Get()) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

// Discrete contacts can miss a character between two steps at these speeds, so a
// character the sweep finds counts as touched; an impact surface only stops the projectile.
void VantrelProjectileScript::FixedUpdate() {
  const engine::Rigidbody* body = rigidbody_.Get();
  if (!projectile_ || hasImpacted_ || !body) return;
  const engine::Vector3 velocity = body->velocity();
  const float speed = velocity.Magnitude();
  // A resting projectile has no direction to sweep, and the division below would be by zero.
  if (speed <= 0.0f) return;
  engine::RaycastHit hit;
  // The sweep reaches past the coming step: at 50 m/s and a 0.02 s step the projectile travels 1 m
  // and the sphere is swept 1.5 m. Trigger colliders are ignored here and found by contact alone.
  if (!engine::Physics::SphereCast(transform()->position(), rad_, velocity / speed, hit,
                                   speed * engine::Time::fixedDeltaTime() * kSweepAhead, collisionLayers,
                                   engine::QueryTriggerInteraction::Ignore))
    return;
  engine::GameObject& touched = *hit.collider->gameObject();
  if (IsShooter(touched)) return;
  if (IsImpactSurface(touched)) {
    Stop();
    // The sweep knows the true surface normal, unlike a trigger contact.
    HandleCollision(hit.point, hit.normal);
  } else if (touched.GetComponent<IDamageable>() || touched.GetComponent<Player>()) {
    OnTriggerEnter(*hit.collider);
  }
}

void VantrelProjectileScript::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& touched = *other.gameObject();
  const ProjectTile* projectile = projectile_.Get();
  // Tested before Stop, so a projectile leaving the muzzle is not halted by the one who fired it.
  if (!projectile || IsShooter(touched)) return;
  Stop();
  const engine::Vector3 closest = other.ClosestPoint(transform()->position());
  // A trigger contact carries no normal, so the touched object's own up stands in for it.
  const engine::Vector3 up = touched.transform()->up();
  // Does not return: an object with a surface tag can also be a character and still has to take
  // its damage. The later HandleCollision then finds hasImpacted_ set and does nothing.
  if (IsImpactSurface(touched)) HandleCollision(closest, up);
  Player* player = touched.GetComponent<Player>();
  IDamageable* damageable = touched.GetComponent<IDamageable>();
  const engine::GameObject* shooter = projectile->GetShooter();
  // One thief hitting another leaves here, before any damage.
  if (damageable && touched.GetComponent<Thief>() && shooter && shooter->GetComponent<Thief>()) return;
  // A dead character takes no further hit. The avatar is let through because its health is kept in
  // PlayerHealth.
  if (damageable && !player && damageable->IsDead()) return;
  const int damage = projectile->Damage();
  engine::Transform* attacker = shooter ? shooter->transform() : nullptr;
  HandleCollision(closest, up);
  if (player && player->PlayerHealth) player->PlayerHealth->TakeDamage(damage);
  // Asked again because the avatar skipped the earlier test. The attacker is null when the shooter
  // is gone.
  if (damageable && !damageable->IsDead()) damageable->TakeDamage(damage, attacker);  // the hit itself reacts
}

void VantrelProjectileScript::HandleCollision(engine::Vector3 hitPoint, engine::Vector3 hitNormal) {
  if (hasImpacted_) return;
  hasImpacted_ = true;
  // Moved before the effect is cloned, since the clone takes its place from here. A hit at height
  // 0 on level ground shows at 0.15 with the default offset.
  transform()->SetPosition(hitPoint + hitNormal * collideOffset);
  if (const engine::ParticleSystem* impact = impactParticle.Get())
    DestroyLater(CloneFor(*impact, transform()->position(),
                          engine::Quaternion::FromToRotation(engine::Vector3::Up(), hitNormal), nullptr),
                 kImpactSeconds);
  DestroyLater(trail_.Get(), kTrailSeconds);
  // Comes last because the steps above still use this object's transform and trail.
  if (ProjectTile* projectile = projectile_.Get()) projectile->DestroyProjectile();
}
