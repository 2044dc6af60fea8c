/*
 * Gives an object a generated mesh in a plain colour, with one material per colour shared through
 * the resources.
 */
#include "scenes/Shapes.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/render/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

engine::MeshRenderer* Shapes::Add(engine::Resources& resources, engine::GameObject& object, engine::PrimitiveType kind,
                                  engine::Vector3 size, engine::Color colour) {
  auto mesh = std::make_shared<engine::Mesh>(engine::MeshPrimitives::Create(kind, size));
  // Checked before the component is added, so a refused size leaves the object as it was.
  if (mesh->vertexCount() == 0) return nullptr;  // the size was said to be wrong
  auto* renderer = object.AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  renderer->SetSharedMaterial(MaterialFor(resources, colour));
  return renderer;
}

// The name is made from the colour's four bytes, so opaque red is "Shape FF0000FF". Colours that
// round to the same bytes share a material, and changing that material recolours every object
// using it.
engine::Material* Shapes::MaterialFor(engine::Resources& resources, engine::Color colour) {
  const engine::Color32 bytes = engine::Color32::From(colour);
  const std::string name = fmt::format("Shape {0:02X}{1:02X}{2:02X}{3:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
  if (auto* material = resources.Load<engine::Material>(name)) return material;
  auto material = std::make_unique<engine::Material>();
  // Set from the rounded bytes, so the result does not depend on which close shade asked first.
  material->SetColor(bytes.ToColor());
  engine::Material* kept = material.get();
  resources.AddAsset(name, std::move(material));
  return kept;
}
