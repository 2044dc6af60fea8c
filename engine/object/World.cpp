/*
 * Owns the scene objects and templates and drives their behaviours from Awake to OnDestroy. A new
 * behaviour enters through AttachComponent, is woken at once or when the outermost batch ends, and
 * joins the update lists only when RunStarts reaches it. Retire takes it out of those lists, the
 * live sets and the start queue when it is disabled or destroyed. Destroy only marks and queues;
 * FreeDestroyed later sends the last callbacks and releases the memory. Callbacks can call back
 * into the world, which is why many loops here run over copied or swapped-out lists.
 */
#include "engine/object/World.h"

#include <unordered_set>

#include "engine/object/CloneContext.h"
#include "engine/object/ExecutionKey.h"

namespace engine {

namespace {
World*& CurrentWorld() {
  static World* world = nullptr;
  return world;
}

void SortByExecution(std::vector<Behaviour*>& behaviours) {
  std::sort(behaviours.begin(), behaviours.end(), RunsBefore);
}

template <typename Fn>
void ForEachInTree(GameObject& object, Fn&& fn) {
  fn(object);
  // Copied so that fn may add or remove children during the walk. Parents are visited before their
  // children.
  const std::vector<Transform*> children = object.transform()->children();
  for (Transform* child : children) ForEachInTree(*child->gameObject(), fn);
}
}  // namespace

World::World() {
  if (CurrentWorld()) Log::Error("A second world was created; the newest one is current");
  CurrentWorld() = this;
}

World::~World() {
  // Tear everything down without callbacks: the run is over.
  objects_.clear();
  templates_.clear();
  if (CurrentWorld() == this) CurrentWorld() = nullptr;
}

// Needs a living world; Exists tells whether there is one.
World& World::Current() { return *CurrentWorld(); }
bool World::Exists() { return CurrentWorld() != nullptr; }

GameObject* World::CreateObject(std::string name, Transform* parent) {
  const bool isTemplate = parent && parent->gameObject()->IsTemplate();
  return NewObject(std::move(name), parent, isTemplate);
}

GameObject* World::CreateTemplate(std::string name) { return NewObject(std::move(name), nullptr, true); }

GameObject* World::NewObject(std::string name, Transform* parent, bool isTemplate) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), isTemplate));
  GameObject* raw = object.get();
  raw->scene_ = currentScene_;
  (isTemplate ? templates_ : objects_).push_back(std::move(object));
  if (parent) {
    raw->transform_->parent_ = parent;
    parent->children_.push_back(raw->transform_);
    // Starts with the parent's state, so a child made under an inactive parent is inactive from
    // the start.
    raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  }
  return raw;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
  // Declared before the context, so it is destroyed after it: the copies wake only once the whole
  // hierarchy is built and its handles are redirected.
  Batch batch(*this);
  CloneContext context;
  return CopyHierarchy(original, parent, context);
}

GameObject* World::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  Batch batch(*this);
  CloneContext context;
  GameObject* copy = CopyHierarchy(original, parent, context);
  // Still inside the batch, so Awake already sees this pose.
  copy->transform()->SetPositionAndRotation(position, rotation);
  return copy;
}

// Works in three steps: mark everything in the original tree, copy node by node while mapping each
// original to its copy, then finish the context. Marking comes first so that a handle copied early
// already knows that its target, perhaps a later node, is part of the copy.
GameObject* World::CopyHierarchy(const GameObject& original, Transform* parent, CloneContext& context) {
  ForEachInTree(const_cast<GameObject&>(original), [&](GameObject& object) {
    context.MarkInside(&object);
    for (const auto& component : object.components_) context.MarkInside(component.get());
  });
  std::function<GameObject*(const GameObject&, Transform*)> copyNode = [&](const GameObject& node, Transform* under) {
    GameObject* copy = NewObject(node.Name(), under, false);
    copy->tag_ = node.tag_;
    copy->layer_ = node.layer_;
    copy->activeSelf_ = node.activeSelf_;
    // Set before components are attached and without RefreshActivation, as no behaviour of the
    // copy exists yet to be told.
    copy->activeInHierarchy_ = node.activeSelf_ && (!under || under->gameObject()->activeInHierarchy_);
    Transform& transform = *copy->transform_;
    transform.localPosition_ = node.transform_->localPosition_;
    transform.localRotation_ = node.transform_->localRotation_;
    transform.localScale_ = node.transform_->localScale_;
    context.Map(&node, copy);
    context.Map(node.transform_, copy->transform_);
    for (const auto& component : node.components_) {
      // NewObject has already given the copy its Transform, so that one is mapped and filled in
      // above instead of cloned.
      if (component.get() == node.transform_ || component->IsPendingDestroy()) continue;
      std::unique_ptr<Component> clone = component->Clone();
      context.Map(component.get(), clone.get());
      AttachComponent(*copy, std::move(clone));
    }
    for (Transform* child : node.transform_->children_) copyNode(*child->gameObject(), copy->transform_);
    return copy;
  };
  GameObject* root = copyNode(original, parent);
  // Only now does each original have its copy, so deferred handle resets can look them up.
  context.Finish();
  return root;
}

void World::EndBatch() {
  // Only the outermost batch wakes anything; an inner one just lowers the depth.
  if (--batchDepth_ > 0) return;
  std::vector<Behaviour*> woken;
  // Swapped out first, because an Awake may open a batch of its own and fill batch_ again.
  woken.swap(batch_);
  // CanCall refuses waiting behaviours, so the flags must be cleared before Wake.
  for (Behaviour* behaviour : woken) behaviour->awaitingBatch_ = false;
  Wake(woken);
}

void World::AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
  component->owner_ = &object;
  Component* raw = component.get();
  object.components_.push_back(std::move(component));
  auto* behaviour = dynamic_cast<Behaviour*>(raw);
  if (!behaviour) return;
  object.behaviours_.push_back(behaviour);
  // Behaviours of templates are listed on their object but never woken; they serve as originals
  // for copies.
  if (object.template_) return;
  if (batchDepth_ > 0) {
    behaviour->awaitingBatch_ = true;
    batch_.push_back(behaviour);
    return;
  }
  std::vector<Behaviour*> one{behaviour};
  Wake(one);
}

// The common gate for callbacks: not waiting for a batch, not being destroyed, active in the
// hierarchy and not on a template. It leaves out enabled_, since Awake also runs on disabled
// behaviours.
bool World::CanCall(const Behaviour& behaviour) {
  const GameObject* object = behaviour.gameObject();
  return !behaviour.awaitingBatch_ && !behaviour.IsPendingDestroy() && !object->IsPendingDestroy() &&
         object->activeInHierarchy_ && !object->template_;
}

void World::Wake(std::vector<Behaviour*>& behaviours) {
  SortByExecution(behaviours);
  for (Behaviour* behaviour : behaviours) {
    if (!CanCall(*behaviour)) continue;
    if (!behaviour->awoken_) {
      // Set before the call, so a nested Wake from inside Awake does not run it twice.
      behaviour->awoken_ = true;
      Call(*behaviour, "Awake", [behaviour] { behaviour->Awake(); });
    }
    // Asked again because Awake may have destroyed or deactivated its object, or enabled the
    // behaviour, which makes it live already.
    if (behaviour->enabled_ && !behaviour->live_ && CanCall(*behaviour)) Enable(*behaviour);
  }
}

void World::Enable(Behaviour& behaviour) {
  behaviour.live_ = true;
  for (const auto& set : liveSets_)
    if (set->Matches(behaviour)) set->Add(behaviour);
  // Before its first Start a behaviour goes to the start queue instead of the hook lists, so no
  // update reaches it ahead of Start. After a later disable and enable it rejoins the lists
  // directly.
  if (behaviour.started_) {
    AddToHooks(behaviour);
  } else if (!behaviour.pendingStart_) {
    behaviour.pendingStart_ = true;
    pendingStarts_.push_back(&behaviour);
  }
  Call(behaviour, "OnEnable", [&behaviour] { behaviour.OnEnable(); });
}

// Leaves live_ alone: for a destroyed behaviour, Tear reads it later to decide whether OnDisable
// is still owed.
void World::Retire(Behaviour& behaviour) {
  RemoveFromHooks(behaviour);
  for (const auto& set : liveSets_) set->Remove(behaviour);
  if (behaviour.pendingStart_) {
    behaviour.pendingStart_ = false;
    std::erase(pendingStarts_, &behaviour);
  }
}

void World::Disable(Behaviour& behaviour) {
  // Cleared before the callback, so disabling again from inside OnDisable does nothing more.
  behaviour.live_ = false;
  Retire(behaviour);
  Call(behaviour, "OnDisable", [&behaviour] { behaviour.OnDisable(); });
}

// Builds a set on the first request for a matcher, recognised by its function pointer; from then
// on Enable and Retire keep it current. Sets are held by pointer, so the returned reference
// survives growth of liveSets_.
const LiveSet& World::LiveSetOf(LiveSet::Matcher matches) const {
  for (const auto& set : liveSets_)
    if (set->matcher() == matches) return *set;
  auto set = std::make_unique<LiveSet>(matches);
  for (const auto& object : objects_)
    for (Behaviour* behaviour : object->behaviours_)
      if (behaviour->live_ && CanCall(*behaviour) && matches(*behaviour)) set->Add(*behaviour);
  liveSets_.push_back(std::move(set));
  return *liveSets_.back();
}

void World::AddToHooks(Behaviour& behaviour) {
  const HookFlags& hooks = behaviour.Type().Hooks();
  if (hooks.fixedUpdate) fixedUpdates_.Add(behaviour);
  if (hooks.update) updates_.Add(behaviour);
  if (hooks.lateUpdate) lateUpdates_.Add(behaviour);
}

void World::RemoveFromHooks(Behaviour& behaviour) {
  // Remove ignores a behaviour that is not listed, so the type's flags need no check here.
  fixedUpdates_.Remove(behaviour);
  updates_.Remove(behaviour);
  lateUpdates_.Remove(behaviour);
}

void World::SetBehaviourEnabled(Behaviour& behaviour, bool enabled) {
  if (behaviour.enabled_ == enabled) return;
  behaviour.enabled_ = enabled;
  // On an inactive or not yet woken behaviour only the flag changes; Wake reads it later.
  if (!CanCall(behaviour) || !behaviour.awoken_) return;
  if (enabled && !behaviour.live_) Enable(behaviour);
  if (!enabled && behaviour.live_) Disable(behaviour);
}

void World::CollectActivation(GameObject& object, bool parentActive, std::vector<GameObject*>& changed) {
  const bool active = parentActive && object.activeSelf_;
  // Where the state does not change, the subtree below already agrees with it and is skipped.
  // Activating a parent thus stops at a child whose activeSelf_ is false.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  changed.push_back(&object);
  for (Transform* child : object.transform_->children_) CollectActivation(*child->gameObject(), active, changed);
}

// Activation runs often (pools) and nests (an OnEnable may activate another
// object), so each nesting level reuses buffers of its own.
World::Scratch::Scratch(World& world) : world_(world) {
  if (world.scratchDepth_ == world.scratch_.size()) world.scratch_.emplace_back();
  // Levels are handed out like a stack: the destructor gives this one back, and clearing the
  // vectors keeps their capacity for the next use.
  buffers_ = &world.scratch_[world.scratchDepth_++];
  buffers_->objects.clear();
  buffers_->behaviours.clear();
}

World::Scratch::~Scratch() { --world_.scratchDepth_; }

void World::RefreshActivation(GameObject& changedRoot) {
  const Transform* parent = changedRoot.transform_->parent_;
  const bool parentActive = !parent || parent->gameObject()->activeInHierarchy_;
  Scratch scratch(*this);
  std::vector<GameObject*>& changed = scratch.objects();
  // All flags in the tree are updated before any callback runs, so callbacks see the final state
  // of the whole tree.
  CollectActivation(changedRoot, parentActive, changed);
  if (changed.empty() || changedRoot.template_ || changedRoot.IsPendingDestroy()) return;
  std::vector<Behaviour*>& behaviours = scratch.behaviours();
  for (GameObject* object : changed)
    for (Behaviour* behaviour : object->behaviours_)
      if (!behaviour->IsPendingDestroy()) behaviours.push_back(behaviour);
  if (changedRoot.activeInHierarchy_) {
    Wake(behaviours);
    return;
  }
  SortByExecution(behaviours);
  for (Behaviour* behaviour : behaviours) {
    // Has not been woken yet, so it is owed no OnDisable; EndBatch will find it inactive and pass
    // it over.
    if (behaviour->awaitingBatch_) continue;
    // Runs for disabled behaviours too, as it does not depend on live_.
    if (routineStopper_) routineStopper_(*behaviour);
    if (behaviour->live_) Disable(*behaviour);
  }
}

void World::Reparent(Transform& transform, Transform* parent) {
  GameObject& object = *transform.gameObject();
  // Looked up before unlinking, because only the root's scene_ counts and the walk needs the old
  // parent. An object that becomes a root takes this value over, so it stays in the scene it was
  // in.
  const int scene = SceneOf(object);
  if (Transform* old = transform.parent_) std::erase(old->children_, &transform);
  transform.parent_ = parent;
  if (parent) parent->children_.push_back(&transform);
  else object.scene_ = scene;
  // Comes last because it can run callbacks, which must find the links complete.
  RefreshActivation(object);
}

int World::SceneOf(const GameObject& object) const {
  const Transform* t = object.transform_;
  while (t->parent_) t = t->parent_;
  return t->gameObject()->scene_;
}

int World::RootIndexOf(const GameObject& object) const {
  int index = 0;
  for (const auto& candidate : objects_) {
    if (candidate->transform_->parent_) continue;
    if (candidate.get() == &object) return index;
    ++index;
  }
  // Reached for objects that are not roots in objects_, such as templates.
  return 0;
}

void World::DontDestroyOnLoad(GameObject& object) {
  if (object.template_) return;
  // Marks the root because UnloadScene looks at roots only; the whole tree around the object is
  // kept.
  object.transform_->root()->gameObject()->scene_ = kKeptScene;
}

GameObject* World::Find(std::string_view name) const {
  for (const auto& object : objects_)
    if (!object->IsPendingDestroy() && object->activeInHierarchy_ && object->Name() == name) return object.get();
  return nullptr;
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_)
    if (!object->transform_->parent_ && !object->IsPendingDestroy()) roots.push_back(object.get());
  return roots;
}

void World::Deliver(Behaviour& behaviour, std::string_view message) {
  // Unlike the frame hooks, messages also reach disabled or inactive behaviours, provided they
  // have been awoken.
  if (!behaviour.awoken_ || behaviour.IsPendingDestroy()) return;
  Call(behaviour, "OnMessage", [&] { behaviour.OnMessage(message); });
}

void World::Destroy(Object* object) {
  if (!object || object->pendingDestroy_) return;
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    // The whole subtree is marked and retired at once, but only its top is queued, since
    // FreeDestroyed walks down from there.
    ForEachInTree(*gameObject, [this](GameObject& node) { MarkDestroyed(node); });
    destroyQueue_.push_back(gameObject);
    return;
  }
  auto* component = dynamic_cast<Component*>(object);
  if (!component) {
    Log::Warning("Only scene objects and their components can be destroyed: " + object->Name());
    return;
  }
  if (dynamic_cast<Transform*>(component)) {
    Log::Warning("A Transform cannot be destroyed apart from its object " + component->gameObject()->Name());
    return;
  }
  // The component goes with its object, which is already marked.
  if (component->gameObject()->IsPendingDestroy()) return;
  component->pendingDestroy_ = true;
  if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
    if (routineStopper_) routineStopper_(*behaviour);
    Retire(*behaviour);
  }
  destroyQueue_.push_back(component);
}

void World::MarkDestroyed(GameObject& object) {
  object.pendingDestroy_ = true;
  for (Behaviour* behaviour : object.behaviours_) {
    if (routineStopper_) routineStopper_(*behaviour);
    // Update hooks stop here at once, while OnDisable and OnDestroy wait for Tear.
    Retire(*behaviour);
  }
}

void World::UnloadScene() {
  for (GameObject* root : Roots())
    if (root->scene_ != kKeptScene) Destroy(root);
  // Objects created from now on belong to the next scene, even while the old ones await
  // FreeDestroyed.
  ++currentScene_;
}

void World::Tear(Behaviour& behaviour) {
  // An object can be reached twice, once queued itself and once inside a parent destroyed later;
  // this keeps its last callbacks to one round.
  if (behaviour.torn_) return;
  behaviour.torn_ = true;
  if (behaviour.live_) {
    behaviour.live_ = false;
    Call(behaviour, "OnDisable", [&behaviour] { behaviour.OnDisable(); });
  }
  // A behaviour that never had Awake gets no OnDestroy.
  if (behaviour.awoken_) Call(behaviour, "OnDestroy", [&behaviour] { behaviour.OnDestroy(); });
}

void World::Tear(GameObject& object) {
  ForEachInTree(object, [this](GameObject& node) {
    // Copied because a callback may add components to the object.
    const std::vector<Behaviour*> behaviours = node.behaviours_;
    for (Behaviour* behaviour : behaviours) Tear(*behaviour);
  });
}

// Lists the tree and unlinks its top from the parent; the memory goes later, when FreeDestroyed
// erases the owners.
void World::Free(GameObject& object, std::vector<GameObject*>& freed) {
  ForEachInTree(object, [&freed](GameObject& node) { freed.push_back(&node); });
  if (Transform* parent = object.transform_->parent_) std::erase(parent->children_, object.transform_);
  object.transform_->parent_ = nullptr;
}

void World::FreeDestroyed() {
  // Last callbacks may destroy further objects, which land in the emptied queue and are handled by
  // another turn of this loop.
  while (!destroyQueue_.empty()) {
    std::vector<Object*> queue;
    queue.swap(destroyQueue_);
    // Every item is torn before any is freed, so an OnDestroy can still use the other objects of
    // this round.
    for (Object* item : queue) {
      if (auto* gameObject = dynamic_cast<GameObject*>(item)) Tear(*gameObject);
      else if (auto* behaviour = dynamic_cast<Behaviour*>(item)) Tear(*behaviour);
    }
    std::vector<GameObject*> freed;
    for (Object* item : queue) {
      if (auto* gameObject = dynamic_cast<GameObject*>(item)) {
        Free(*gameObject, freed);
        continue;
      }
      auto* component = static_cast<Component*>(item);
      GameObject* owner = component->gameObject();
      // The owner takes the component with it when it is freed itself.
      if (owner->IsPendingDestroy()) continue;
      // Must come before the next line, which frees the component. For one that is not a behaviour
      // the cast gives null, which matches no entry.
      std::erase(owner->behaviours_, dynamic_cast<Behaviour*>(component));
      std::erase_if(owner->components_, [component](const auto& c) { return c.get() == component; });
    }
    if (freed.empty()) continue;
    // A set absorbs trees listed twice and lets one pass over each owner list remove them all.
    const std::unordered_set<GameObject*> gone(freed.begin(), freed.end());
    const auto isGone = [&gone](const auto& object) { return gone.count(object.get()) != 0; };
    std::erase_if(objects_, isGone);
    std::erase_if(templates_, isGone);
  }
}

void World::RunStarts() {
  // Repeats until the queue stays empty, so behaviours enabled by a Start are started in the same
  // call.
  while (!pendingStarts_.empty()) {
    std::vector<Behaviour*> starting;
    starting.swap(pendingStarts_);
    SortByExecution(starting);
    // Cleared for the whole group first, so one that is disabled and enabled again by another's
    // Start can queue anew; the started_ test below then drops the duplicate.
    for (Behaviour* behaviour : starting) behaviour->pendingStart_ = false;
    for (Behaviour* behaviour : starting) {
      if (!behaviour->live_ || behaviour->started_ || !CanCall(*behaviour)) continue;
      behaviour->started_ = true;
      // Before Start, so that a behaviour disabling itself there is taken off the lists again by
      // Retire.
      AddToHooks(*behaviour);
      Call(*behaviour, "Start", [behaviour] { behaviour->Start(); });
    }
  }
}

void World::RunFixedUpdates() {
  // No CanCall test is needed in these walks, because Retire takes a behaviour off the lists when
  // it is disabled or destroyed.
  fixedUpdates_.Walk([](Behaviour& b) { Call(b, "FixedUpdate", [&b] { b.FixedUpdate(); }); });
}

void World::RunUpdates() {
  updates_.Walk([](Behaviour& b) { Call(b, "Update", [&b] { b.Update(); }); });
}

void World::RunLateUpdates() {
  lateUpdates_.Walk([](Behaviour& b) { Call(b, "LateUpdate", [&b] { b.LateUpdate(); }); });
}

void World::ForEachLive(const std::function<void(Behaviour&)>& fn) {
  std::vector<Behaviour*> live;
  for (const auto& object : objects_)
    for (Behaviour* behaviour : object->behaviours_)
      if (behaviour->live_ && CanCall(*behaviour)) live.push_back(behaviour);
  SortByExecution(live);
  // Tested again just before each call, since fn may have disabled or destroyed a behaviour
  // collected above.
  for (Behaviour* behaviour : live)
    if (behaviour->live_ && CanCall(*behaviour)) fn(*behaviour);
}

void World::ReportFailure(const Behaviour& behaviour, const char* hook, const char* what) {
  Log::Error(fmt::format("{}.{} failed on {}: {}", behaviour.Type().FullName(), hook,
                         behaviour.gameObject() ? behaviour.gameObject()->Name() : std::string("?"), what));
}

}  // namespace engine
