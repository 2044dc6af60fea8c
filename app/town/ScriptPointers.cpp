/*
 * Turns script commands into touches on the engine's input. Each new touch takes an id from
 * NextId, and that id is what later moves and lifts it. Presses are remembered by widget name,
 * drags in a list that Advance works through, and the joystick's finger in a single id; a finger
 * from PutFinger is the caller's to keep and lift. Widgets are aimed at by the centre of their
 * screen rectangle, scene objects through the main camera.
 */
#include "app/town/ScriptPointers.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"

bool ScriptPointers::WidgetCentre(engine::Engine& engine, const std::string& name, engine::Vector2& centre,
                                  std::string& problem) {
  const engine::RectTransform* widget = engine::UiQuery::FindShownWidget(engine.world(), name);
  if (!widget) {
    problem = "no active, visible widget named '" + name + "'";
    return false;
  }
  centre = widget->ScreenRect().Center();
  return true;
}

bool ScriptPointers::Tap(engine::Engine& engine, const std::string& name, std::string& problem) {
  engine::Vector2 centre;
  if (!WidgetCentre(engine, name, centre, problem)) return false;
  TapAt(engine, centre);
  return true;
}

void ScriptPointers::TapAt(engine::Engine& engine, engine::Vector2 point) {
  const int id = NextId();
  engine::Input& input = engine.input();
  input.TouchDown(id, point);
  // The lift is posted rather than done here, because a touch put down and lifted in one go would
  // leave no frame that sees it down. The id is captured by value, since the local is gone by the
  // time the call runs.
  engine.Post([&input, id] { input.TouchUp(id); });
}

namespace {
// The name itself, or with a closing '*' any name that begins with what comes before it.
bool NameMatches(const std::string& name, const std::string& pattern) {
  // 'Guard*' matches 'Guard', 'Guard1' and 'Guards'; a lone '*' matches any name. A star elsewhere
  // than at the end is an ordinary character, and an empty pattern equals only an empty name.
  if (pattern.empty() || pattern.back() != '*') return name == pattern;
  return name.starts_with(std::string_view(pattern).substr(0, pattern.size() - 1));
}

// Every active object the pattern names, in the order of the scene's trees.
void CollectActive(engine::Transform& root, const std::string& pattern, std::vector<const engine::GameObject*>& found) {
  const engine::GameObject* object = root.gameObject();
  // Returning here drops the whole branch, which loses nothing for an inactive object, as nothing
  // below it can be active in the hierarchy either.
  if (!object->activeInHierarchy() || object->IsPendingDestroy()) return;
  if (NameMatches(object->Name(), pattern)) found.push_back(object);
  for (engine::Transform* child : root.children()) CollectActive(*child, pattern, found);
}
}  // namespace

// Pooled objects share their template's name, and townsfolk are numbered: the first of those named
// that the camera shows is tapped.
bool ScriptPointers::TapObject(engine::Engine& engine, const std::string& name, std::string& problem) {
  std::vector<const engine::GameObject*> objects;
  for (engine::GameObject* root : engine.world().Roots()) CollectActive(*root->transform(), name, objects);
  const engine::Camera* camera = engine::Camera::main();
  // The two failures share a branch, and a missing object is reported ahead of a missing camera.
  if (objects.empty() || !camera) {
    problem = objects.empty() ? "no active object named '" + name + "'" : "no main camera to see '" + name + "'";
    return false;
  }
  for (const engine::GameObject* object : objects) {
    const engine::Vector3 point = camera->WorldToScreenPoint(object->transform()->position());
    // A point behind the camera can still project to coordinates within the screen, so depth is
    // tested too. The far edges are exclusive: at a width of 800, x = 799.5 counts and x = 800
    // does not.
    const bool onScreen = point.z > 0.0f && point.x >= 0.0f && point.y >= 0.0f &&
                          point.x < static_cast<float>(camera->pixelWidth()) &&
                          point.y < static_cast<float>(camera->pixelHeight());
    if (!onScreen) continue;
    TapAt(engine, {point.x, point.y});
    return true;
  }
  problem = "'" + name + "' is not on screen";
  return false;
}

bool ScriptPointers::Press(engine::Engine& engine, const std::string& name, std::string& problem) {
  // One finger per name: a second press would overwrite the stored id, and the first touch could
  // then no longer be released.
  if (pressed_.count(name)) {
    problem = "'" + name + "' is already pressed";
    return false;
  }
  engine::Vector2 centre;
  if (!WidgetCentre(engine, name, centre, problem)) return false;
  const int id = NextId();
  // Recorded only once the widget has been found, so a failed press leaves nothing behind to
  // release.
  pressed_[name] = id;
  engine.input().TouchDown(id, centre);
  return true;
}

bool ScriptPointers::Release(engine::Engine& engine, const std::string& name, std::string& problem) {
  const auto it = pressed_.find(name);
  if (it == pressed_.end()) {
    problem = "'" + name + "' is not pressed";
    return false;
  }
  // The stored id is enough to lift the finger; the widget is not looked up again, so a button
  // that has hidden since the press can still be released.
  engine.input().TouchUp(it->second);
  pressed_.erase(it);
  return true;
}

void ScriptPointers::Drag(engine::Engine& engine, engine::Vector2 from, engine::Vector2 to, double seconds, double now) {
  const int id = NextId();
  engine.input().TouchDown(id, from);
  // The frame number is kept with the drag so that Advance can tell the frame of the press from
  // later ones.
  drags_.push_back({id, from, to, now, seconds, engine.time().frameCount});
}

int ScriptPointers::PutFinger(engine::Engine& engine, engine::Vector2 point) {
  const int id = NextId();
  engine.input().TouchDown(id, point);
  return id;
}

void ScriptPointers::MoveFinger(engine::Engine& engine, int finger, engine::Vector2 point) {
  engine.input().TouchMove(finger, point);
}

void ScriptPointers::LiftFinger(engine::Engine& engine, int finger) { engine.input().TouchUp(finger); }

void ScriptPointers::Advance(engine::Engine& engine, double now) {
  engine::Input& input = engine.input();
  // The predicate does the moving as well as the choosing: std::erase_if asks it once per drag, so
  // each drag gets at most one move per call, and answering true removes it.
  std::erase_if(drags_, [&](const DragMove& drag) {
    if (engine.time().frameCount <= drag.pressFrame) return false;  // let the press be seen first
    // The share of the way covered: a drag of 2 seconds begun at 10 stands at 0.25 when now is
    // 10.5. Zero seconds gives 1, a jump to the end, and also avoids dividing by zero.
    const double done = drag.seconds > 0.0 ? std::clamp((now - drag.start) / drag.seconds, 0.0, 1.0) : 1.0;
    input.TouchMove(drag.id, engine::Vector2::Lerp(drag.from, drag.to, static_cast<float>(done)));
    // The move above has already reached the end point when the finger is lifted, so the drag ends
    // exactly at its target.
    if (done < 1.0) return false;
    input.TouchUp(drag.id);
    return true;
  });
}

bool ScriptPointers::HoldJoystick(engine::Engine& engine, engine::Vector2 direction, std::string& problem) {
  engine::Input& input = engine.input();
  // Letting go comes before the search for a stick, so it succeeds even when none is shown or
  // held.
  if (direction == engine::Vector2{}) {
    if (joystickId_ >= 0) input.TouchUp(joystickId_);
    joystickId_ = -1;
    return true;
  }
  const engine::Joystick* stick = ShownJoystick(engine);
  if (!stick) {
    problem = "no joystick on screen";
    return false;
  }
  const engine::Vector2 point = stick->ScreenPointFor(direction);
  // A finger already down is only moved; a new touch here would leave the old one down with its id
  // lost.
  if (joystickId_ >= 0) {
    input.TouchMove(joystickId_, point);
    return true;
  }
  joystickId_ = NextId();
  const engine::RectTransform* area = stick->GetComponent<engine::RectTransform>();
  // The finger lands at the middle of the stick's area and is pulled to the wanted point by a
  // posted move, so the press comes first and the tilt follows. Without a rectangle it lands on
  // the point itself.
  input.TouchDown(joystickId_, area ? area->ScreenRect().Center() : point);
  engine.Post([&input, id = joystickId_, point] { input.TouchMove(id, point); });
  return true;
}

// The stick held last while it is still shown, so that a walk turning it every
// frame does not search the scene every frame; else the first shown one.
const engine::Joystick* ScriptPointers::ShownJoystick(engine::Engine& engine) {
  if (const engine::Joystick* held = joystick_.Get(); held && engine::UiQuery::IsShown(*held->gameObject()))
    return held;
  const auto sticks = engine.world().FindAll<engine::Joystick>();
  const auto shown = std::find_if(sticks.begin(), sticks.end(),
                                  [](const engine::Joystick* s) { return engine::UiQuery::IsShown(*s->gameObject()); });
  // Stored as null when none is shown, which makes the next call search again.
  joystick_ = shown == sticks.end() ? nullptr : *shown;
  return joystick_.Get();
}
