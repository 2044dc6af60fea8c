#include "scenes/GuideLinePrefab.h"

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"
#include "jobs/board/ScrollingArrow.h"

namespace {
constexpr engine::Color kArrowColour{1.0f, 0.85f, 0.2f, 1.0f};
// The line's own offsets put its start half a metre below it; raised this much it lies just above the ground.
constexpr float kRaise = 0.55f;
// Targets are places on the ground.
constexpr engine::Vector3 kAboveTarget{0.0f, 0.05f, 0.0f};

engine::Material* Arrows(engine::Resources& resources) {
  if (auto* material = resources.Load<engine::Material>(GuideLinePrefab::kMaterialName)) return material;
  auto material = std::make_unique<engine::Material>();
  material->SetColor("_Color", kArrowColour);
  engine::Material* kept = material.get();
  resources.AddAsset(GuideLinePrefab::kMaterialName, std::move(material));
  return kept;
}
}  // namespace

ScrollingArrow* GuideLinePrefab::Add(engine::Resources& resources, engine::GameObject& holder) {
  engine::GameObject* object = holder.world().CreateObject(kName, holder.transform());
  object->transform()->SetLocalPosition({0.0f, kRaise, 0.0f});
  auto* line = object->AddComponent<engine::LineRenderer>();
  line->SetPositionCount(2);
  line->SetWidths(kWidth, kWidth);
  auto* arrow = object->AddComponent<ScrollingArrow>();
  arrow->line = line;
  arrow->arrowMaterial = Arrows(resources);
  arrow->endOffset = kAboveTarget;
  return arrow;
}
