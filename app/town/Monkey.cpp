/*
 * Turns random draws into finger input, one action at a time. Each frame Act lets Continue carry
 * on or end what is under way; only when that returns false is a new action drawn and started, and
 * then the fingers advance. busyUntil_ is the shared clock: Start sets it to a short pause, and an
 * action that lasts overwrites it with its own end. held_, stickHeld_ and walk_ record what has to
 * be let go once that time is up.
 */
#include "app/town/Monkey.h"

#include <algorithm>
#include <numeric>

#include "engine/log/Trace.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"
#include "scenes/ContentAsset.h"

namespace {
// The names of the shown widgets of type T that take a finger.
template <typename T>
void AddShown(engine::Engine& engine, std::vector<std::string>& names) {
  for (const T* widget : engine.world().FindAll<T>()) {
    // Compiled in only for widget types that have IsInteractable(), so one template serves the
    // others too.
    if constexpr (requires { widget->IsInteractable(); }) {
      if (!widget->IsInteractable()) continue;
    }
    if (widget->enabled() && engine::UiQuery::IsShown(*widget->gameObject()))
      names.push_back(widget->gameObject()->Name());
  }
}
}  // namespace

// Takes the first running total of the shares (45, 53, 73, 83, 93, 100) above the draw: 44 is a
// Tap, 45 a Hold, 99 a Rest. The index is cast straight to Action, so kShares has to keep the
// enum's order.
Monkey::Action Monkey::Pick(int draw) {
  int reached = 0;
  for (std::size_t i = 0; i < std::size(kShares); ++i) {
    reached += kShares[i];
    if (draw < reached) return static_cast<Action>(i);
  }
  return Action::Rest;
}

const char* Monkey::Name(Action action) {
  switch (action) {
    case Action::Tap: return "tap";
    case Action::Hold: return "hold";
    case Action::Stick: return "stick";
    case Action::Walk: return "walk";
    case Action::Drag: return "drag";
    case Action::Rest: return "rest";
  }
  return "rest";
}

void Monkey::Act(engine::Engine& engine, double now) {
  if (!Continue(engine, now)) {
    // Draws run from 0 to 99, so shares with another sum would cut off the last actions or swell
    // Rest.
    static_assert(std::accumulate(std::begin(kShares), std::end(kShares), 0) == 100);
    Start(engine, Pick(std::uniform_int_distribution<int>(0, 99)(random_)), now);
  }
  fingers_.Advance(engine, now);
}

bool Monkey::Continue(engine::Engine& engine, double now) {
  std::string problem;
  if (walk_) {
    if (now < busyUntil_ && walk_->Step(engine, fingers_, problem) == ScriptStep::kHold) return true;
    // Reached when the walk's time is up or its step reports anything but a hold, failure
    // included. A pause follows, and true is returned so that nothing new starts in this frame.
    walk_->LetGo(engine, fingers_, ScriptStep::kDone);
    walk_.reset();
    busyUntil_ = now + Uniform(0.2, 1.5);
    return true;
  }
  if (now < busyUntil_) return true;
  // Hold and stick are let go here rather than when they start, since they last over many frames;
  // the flags are cleared whether or not the release worked.
  if (!held_.empty()) fingers_.Release(engine, held_, problem);
  held_.clear();
  if (stickHeld_) fingers_.HoldJoystick(engine, {}, problem);
  stickHeld_ = false;
  return false;
}

void Monkey::Start(engine::Engine& engine, Action action, double now) {
  // Set before the action runs, so one that finds nothing to do, such as a Tap with no button
  // shown, still waits before the next draw.
  busyUntil_ = now + Uniform(0.2, 1.5);  // a pause after a tap, or a rest
  switch (action) {
    case Action::Tap: return Tap(engine);
    case Action::Hold: return Hold(engine, now);
    case Action::Stick: return Stick(engine, now);
    case Action::Walk: return Walk(engine, now);
    case Action::Drag: return Drag(engine, now);
    case Action::Rest: return Say(action, "");
  }
}

void Monkey::Tap(engine::Engine& engine) {
  std::vector<std::string> names;
  AddShown<engine::Button>(engine, names);
  AddShown<engine::Toggle>(engine, names);
  // OneOf needs a list with something in it: for an empty one, size() - 1 would wrap round to a
  // huge index.
  if (names.empty()) return;
  const std::string& name = OneOf(names);
  std::string problem;
  if (fingers_.Tap(engine, name, problem)) Say(Action::Tap, name);
}

void Monkey::Hold(engine::Engine& engine, double now) {
  std::vector<std::string> names;
  AddShown<engine::HoldButton>(engine, names);
  if (names.empty()) return;
  const std::string& name = OneOf(names);
  std::string problem;
  if (!fingers_.Press(engine, name, problem)) return;
  // Recorded only after the press succeeded, so Continue has no button to release when nothing was
  // pressed.
  held_ = name;
  busyUntil_ = now + Uniform(0.5, 3.0);
  Say(Action::Hold, name);
}

void Monkey::Stick(engine::Engine& engine, double now) {
  // Any angle of the full turn (2 pi), as a vector of length 1: the stick's direction varies, its
  // push does not.
  const double angle = Uniform(0.0, 6.283185307179586);
  const engine::Vector2 direction{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
  std::string problem;
  if (!fingers_.HoldJoystick(engine, direction, problem)) return;
  stickHeld_ = true;
  busyUntil_ = now + Uniform(1.0, 4.0);
  Say(Action::Stick, "");
}

void Monkey::Walk(engine::Engine& engine, double now) {
  if (!engine.world().Find(ScriptWalk::kAvatarName)) return;  // still loading
  const std::vector<TownLayout::Marker>& markers = ContentAsset::Of(engine.resources()).tables->town.markers;
  if (markers.empty()) return;
  const std::string& place = OneOf(markers).name;
  walk_.emplace(place);
  // The time limit, not the expected length: Continue ends the walk sooner when its step stops
  // holding.
  busyUntil_ = now + kLongestWalk;
  Say(Action::Walk, place);
}

void Monkey::Drag(engine::Engine& engine, double now) {
  const engine::Screen& screen = engine.input().screen();
  const auto point = [&] {
    return engine::Vector2{static_cast<float>(Uniform(0.0, screen.width())),
                           static_cast<float>(Uniform(0.0, screen.height()))};
  };
  const engine::Vector2 from = point();
  const engine::Vector2 to = point();
  const double seconds = Uniform(0.2, 1.0);
  fingers_.Drag(engine, from, to, seconds, now);
  // Covers the drag and a pause after it: a 0.6 s drag begun at 10.0 with a 0.5 s pause keeps the
  // monkey busy until 11.1.
  busyUntil_ = now + seconds + Uniform(0.2, 1.0);
  Say(Action::Drag, "");
}

void Monkey::Say(Action action, const std::string& target) const {
  engine::Trace::Fields fields;
  fields["action"] = Name(action);
  if (!target.empty()) fields["target"] = target;
  engine::Trace::Emit("monkey", fields);
}
