/*
 * Gives the 3D physics tests an engine on a hand-driven clock, short helpers to build colliders
 * and bodies, and a behaviour that logs contacts. A test creates objects with Box or Ball, adds a
 * Rigidbody through Body where one is needed, calls Step to let time pass and then reads the log
 * or the transforms.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

// Writes down every contact callback its object hears, as "enter:Other".
class ContactLog : public engine::Behaviour {
  ENGINE_BEHAVIOUR(ContactLog, "Test.ContactLog")

 public:
  std::vector<std::string> heard;
  // Names the other object, not the one the log sits on, so a contact between two logged objects
  // reads differently on each side.
  void OnTriggerEnter(engine::Collider& other) override { heard.push_back("enter:" + other.gameObject()->Name()); }
  void OnTriggerStay(engine::Collider& other) override { heard.push_back("stay:" + other.gameObject()->Name()); }
  void OnTriggerExit(engine::Collider& other) override { heard.push_back("exit:" + other.gameObject()->Name()); }
  void OnCollisionEnter(engine::Collision& c) override { heard.push_back("hit:" + c.gameObject()->Name()); }
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    // Swapping with an empty vector returns the entries and leaves the log empty for the next
    // check.
    taken.swap(heard);
    return taken;
  }
};

class PhysicsFixture : public ::testing::Test {
 protected:
  // Must stay declared before the engine, which is constructed with it and has to be destroyed
  // first.
  engine::ManualClock clock;
  engine::Engine engine{clock};

  engine::GameObject* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                          bool trigger = false, int layer = 0) {
    engine::GameObject* object = engine.world().CreateObject(name);
    object->transform()->SetPosition(position);
    object->SetLayer(layer);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return object;
  }
  engine::GameObject* Ball(const std::string& name, engine::Vector3 position, float radius, bool trigger = false) {
    engine::GameObject* object = engine.world().CreateObject(name);
    object->transform()->SetPosition(position);
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(trigger);
    return object;
  }
  // Adds the body to an object that already has its collider. Without a Body call, a Box or Ball
  // is a collider with no Rigidbody.
  static engine::Rigidbody* Body(engine::GameObject* object, bool kinematic, bool gravity = true) {
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(kinematic);
    body->SetUseGravity(gravity);
    return body;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // Time moves only here, so a run does not depend on the speed of the machine. Fifty frames
      // make one second.
      clock.Advance(0.02);
      engine.Step();
    }
  }
};

}  // namespace physics_test
