/*
 * Injected events wait in queued_ until ApplyFrame replays them in order onto the held keys and
 * the touch list, which the static getters then read through the running engine's Input.
 * ApplyFrame must run once per frame, since it also clears the pressed and released sets that last
 * a single frame. The mouse getters have no state of their own and look at the front of touches_.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/loop/Engine.h"

namespace engine {

Input& Input::Current() { return Engine::Current().input(); }

bool Input::GetKey(const std::string& name) { return Current().held_.count(name) != 0; }
bool Input::GetKeyDown(const std::string& name) { return Current().pressed_.count(name) != 0; }
bool Input::GetKeyUp(const std::string& name) { return Current().released_.count(name) != 0; }
int Input::touchCount() { return static_cast<int>(Current().touches_.size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = Current().touches_;
  // An index outside the list gives a default Touch rather than an error.
  if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
  return touches[static_cast<std::size_t>(index)];
}

std::optional<Touch> Input::GetTouchById(int fingerId) {
  const Touch* touch = Current().FindTouch(fingerId);
  return touch ? std::optional<Touch>(*touch) : std::nullopt;
}

// The mouse is the first touch, as on a phone.
bool Input::GetMouseButton(int button) {
  if (button != 0 || Current().touches_.empty()) return false;
  const TouchPhase phase = Current().touches_.front().phase;
  // A lifted finger stays in the list for the frame of its lift, so the phase has to be checked,
  // not just the presence of a touch.
  return phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown(int button) {
  return button == 0 && !Current().touches_.empty() && Current().touches_.front().phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int button) {
  return button == 0 && !Current().touches_.empty() && Current().touches_.front().phase == TouchPhase::Ended;
}
Vector2 Input::mousePosition() {
  return Current().touches_.empty() ? Vector2{} : Current().touches_.front().position;
}

void Input::KeyDown(const std::string& name) { queued_.push_back({Event::Kind::KeyDown, name, 0, {}}); }
void Input::KeyUp(const std::string& name) { queued_.push_back({Event::Kind::KeyUp, name, 0, {}}); }
void Input::TouchDown(int id, Vector2 position) { queued_.push_back({Event::Kind::TouchDown, {}, id, position}); }
void Input::TouchMove(int id, Vector2 position) { queued_.push_back({Event::Kind::TouchMove, {}, id, position}); }
void Input::TouchUp(int id) { queued_.push_back({Event::Kind::TouchUp, {}, id, {}}); }

Touch* Input::FindTouch(int id) {
  for (Touch& touch : touches_)
    if (touch.fingerId == id) return &touch;
  return nullptr;
}

void Input::ApplyFrame() {
  pressed_.clear();
  released_.clear();
  // Touches that ended were shown for one frame and go before the new events are applied, so a
  // finger id can be used again from this frame on.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
  for (const Event& event : queued_) {
    switch (event.kind) {
      case Event::Kind::KeyDown:
        // Only the insert that changes held_ counts as a press, so key repeat from the front end
        // is ignored. A key down and up within one frame is in both pressed_ and released_, but no
        // longer held.
        if (held_.insert(event.key).second) pressed_.insert(event.key);
        break;
      case Event::Kind::KeyUp:
        if (held_.erase(event.key) != 0) released_.insert(event.key);
        break;
      case Event::Kind::TouchDown:
        if (!FindTouch(event.id)) touches_.push_back({event.id, event.position, {}, TouchPhase::Began});
        break;
      case Event::Kind::TouchMove:
        if (Touch* touch = FindTouch(event.id)) {
          // Several moves in one frame add up: from x 10 to 14 and then 11 the delta is 4 - 3 = 1.
          touch->deltaPosition += event.position - touch->position;
          touch->position = event.position;
          // A touch that starts and moves in the same frame stays Began, or GetMouseButtonDown
          // would miss it.
          if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        }
        break;
      case Event::Kind::TouchUp:
        if (Touch* touch = FindTouch(event.id)) touch->phase = TouchPhase::Ended;
        break;
    }
  }
  queued_.clear();
}

}  // namespace engine
