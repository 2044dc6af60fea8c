/*
 * Gives each object an id, counted from 1, and a life block, which the destructor clears so that
 * handles still holding it read null.
 */
#include "engine/object/Object.h"

namespace engine {

namespace {
int NextInstanceId() {
  static int next = 0;
  return ++next;
}
}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : instanceId_(NextInstanceId()), name_(std::move(name)), life_(std::make_shared<Life>(Life{this})) {}

Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() {
  life_->object = nullptr;
  ++freedCount_;
}

}  // namespace engine
