/*
 * Reads and drives scene objects by name for a script. Type looks for a shown widget and feeds
 * text to its input field, while Probe also finds inactive objects and writes what it reads to the
 * trace. Both answer true on success, or false with problem saying what was missing. Nothing is
 * kept between calls, so the name is looked up afresh each time.
 */
#include "app/town/ScriptObjects.h"

#include "engine/log/Trace.h"
#include "engine/loop/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

namespace {
// Goes depth first, a parent before its children, and returns the first match. An object awaiting
// destruction is not returned itself, yet its children are still looked at.
engine::GameObject* FindInTree(engine::Transform& root, const std::string& name) {
  if (root.gameObject()->Name() == name && !root.gameObject()->IsPendingDestroy()) return root.gameObject();
  for (engine::Transform* child : root.children())
    if (engine::GameObject* found = FindInTree(*child, name)) return found;
  return nullptr;
}

// An active object first, as World::Find has it; else an inactive one. "OWNER/NAME" is the first object named
// NAME under the object named OWNER, for parts that many objects have (the guns in every townsperson's hand).
engine::GameObject* FindAny(const engine::World& world, const std::string& name) {
  // The first slash splits the name, so 'A/B/C' looks under A for an object named 'B/C'. The
  // search starts at the owner itself, which means 'A/A' gives A rather than a child of the same
  // name.
  if (const std::size_t slash = name.find('/'); slash != std::string::npos) {
    engine::GameObject* owner = FindAny(world, name.substr(0, slash));
    return owner ? FindInTree(*owner->transform(), name.substr(slash + 1)) : nullptr;
  }
  if (engine::GameObject* active = world.Find(name)) return active;
  for (engine::GameObject* root : world.Roots())
    if (engine::GameObject* found = FindInTree(*root->transform(), name)) return found;
  return nullptr;
}

void AddWidgetFields(const engine::GameObject& object, engine::Trace::Fields& fields) {
  // An input field's text wins over a plain Text on the same object, and a key is left out when
  // the object has no component to supply it.
  fields["visible"] = engine::UiQuery::IsShown(object);
  if (const auto* field = object.GetComponent<engine::InputField>()) fields["text"] = field->text();
  else if (const auto* text = object.GetComponent<engine::Text>()) fields["text"] = text->text;
  if (const auto* image = object.GetComponent<engine::Image>()) fields["fill"] = image->fillAmount();
}

// A line's points, in world space or its object's space as the line keeps them.
void AddLineFields(const engine::LineRenderer& line, engine::Trace::Fields& fields) {
  engine::Trace::Fields points = engine::Trace::Fields::array();
  for (const engine::Vector3& point : line.positions()) points.push_back({point.x, point.y, point.z});
  fields["line"] = points;
}
}  // namespace

bool ScriptObjects::Type(engine::Engine& engine, const std::string& name, const std::string& text,
                         std::string& problem) {
  const engine::RectTransform* widget = engine::UiQuery::FindShownWidget(engine.world(), name);
  engine::InputField* field = widget ? widget->GetComponent<engine::InputField>() : nullptr;
  if (!field) {
    problem = "no active, visible input field named '" + name + "'";
    return false;
  }
  // Being shown is not enough: text is taken only while the field has the focus, so a script has
  // to open the field before it types.
  if (!field->isFocused()) {
    problem = "the input field '" + name + "' is not being edited (tap what opens its keyboard first)";
    return false;
  }
  field->Type(text);
  field->EndEdit();
  return true;
}

bool ScriptObjects::Probe(engine::Engine& engine, const std::string& name, std::string& problem) {
  const engine::GameObject* object = FindAny(engine.world(), name);
  if (!object) {
    problem = "no object named '" + name + "'";
    return false;
  }
  const engine::Vector3 at = object->transform()->position();
  engine::Trace::Fields fields;
  fields["name"] = name;
  fields["position"] = {at.x, at.y, at.z};
  fields["active"] = object->activeInHierarchy();
  // Rotation is written only when it differs from identity, and scale below only when it differs
  // from one. A trace line without them therefore means the default, not a failed reading.
  if (const engine::Quaternion turn = object->transform()->rotation(); !(turn == engine::Quaternion::Identity())) {
    const engine::Vector3 angles = turn.EulerAngles();
    fields["rotation"] = {angles.x, angles.y, angles.z};
  }
  // This is the local scale, whereas the position and rotation above are read without a parent's
  // frame in mind.
  if (const engine::Vector3 size = object->transform()->localScale(); !(size == engine::Vector3::One()))
    fields["scale"] = {size.x, size.y, size.z};
  if (object->GetComponent<engine::RectTransform>()) AddWidgetFields(*object, fields);
  if (const auto* line = object->GetComponent<engine::LineRenderer>()) AddLineFields(*line, fields);
  engine::Trace::Emit("probe", fields);
  return true;
}
