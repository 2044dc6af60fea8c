#include "jobs/board/ScrollingArrow.h"

#include "engine/object/GameObject.h"

void ScrollingArrow::Start() {
  engine::LineRenderer* renderer = line.Get();
  engine::Material* material = arrowMaterial.Get();
  if (renderer && material) {
    renderer->SetMaterial(material);
    renderer->SetUseWorldSpace(true);
  }
  if (!target) gameObject()->SetActive(false);  // a line a job has pointed before its first frame stays shown
}

void ScrollingArrow::SetTarget(engine::Transform* newTarget) {
  target = newTarget;
  gameObject()->SetActive(newTarget != nullptr);
}

void ScrollingArrow::UpdateLineTarget() {
  engine::Transform* end = target.Get();
  engine::LineRenderer* renderer = line.Get();
  if (!gameObject()->activeInHierarchy() || !end || !renderer) return;  // no job points the line: nothing to draw
  const engine::Vector3 from = transform()->position() + startOffset;
  const engine::Vector3 to = end->position() + endOffset;
  renderer->SetPositions({from, to});
  if (engine::Material* own = renderer->material())
    own->SetMainTextureScale({engine::Vector3::Distance(from, to) * scale, 1.0f});
}
