/*
 * Turns each visible line into a strip of camera-facing quads, one for each segment. Draw picks
 * the lines by enabled state, point count and layer, AddRibbon puts their triangles in the shared
 * batch, and the batch then draws all lines at once and empties itself.
 */
#include "engine/render/gl/GlLinePainter.h"

#include <vector>

#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/gl/GlColourBatch.h"

namespace engine {

std::unique_ptr<GlLinePainter> GlLinePainter::Create(std::string& problem) {
  std::unique_ptr<GlColourBatch> batch = GlColourBatch::Create(problem);
  if (!batch) return nullptr;
  return std::unique_ptr<GlLinePainter>(new GlLinePainter(std::move(batch)));
}

GlLinePainter::GlLinePainter(std::unique_ptr<GlColourBatch> batch) : batch_(std::move(batch)) {}

// Defined here because the header only declares GlColourBatch, and deleting it needs the full
// type.
GlLinePainter::~GlLinePainter() = default;

void GlLinePainter::Draw(const World& world, const Camera& camera, const GlFog& fog) {
  for (const LineRenderer* line : world.FindAll<LineRenderer>())
    if (line->enabled() && line->positionCount() >= 2 &&
        (camera.cullingMask & (1 << (line->gameObject()->layer() & 31))) != 0)
      AddRibbon(*line, camera);
  batch_->Draw(camera, fog);
}

void GlLinePainter::AddRibbon(const LineRenderer& line, const Camera& camera) {
  const Transform* transform = line.transform();
  std::vector<Vector3> points;
  for (const Vector3 point : line.positions())
    points.push_back(line.useWorldSpace() ? point : transform->TransformPoint(point));
  const Color color = line.DrawColor();
  const Vector3 eye = camera.transform()->position();
  const float last = static_cast<float>(points.size() - 1);
  // Width goes by point index, not by length along the line: from 0.2 to 0.4 over five points,
  // point 1 gets 0.2 + 0.2 * 1/4 = 0.25. The loop below runs only with two points or more, so last
  // is at least 1 here.
  const auto widthAt = [&](std::size_t i) {
    return line.startWidth() + (line.endWidth() - line.startWidth()) * (static_cast<float>(i) / last);
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vector3 from = points[i];
    const Vector3 to = points[i + 1];
    // Across the segment and square to the way the camera looks at it.
    const Vector3 side = Vector3::Cross(to - from, eye - (from + to) * 0.5f).Normalized();
    // The cross product vanishes when the ends coincide or the segment points straight at the eye.
    if (side.SqrMagnitude() == 0.0f) continue;
    const Vector3 a = from - side * (widthAt(i) * 0.5f);
    const Vector3 b = from + side * (widthAt(i) * 0.5f);
    const Vector3 c = to + side * (widthAt(i + 1) * 0.5f);
    const Vector3 d = to - side * (widthAt(i + 1) * 0.5f);
    for (const Vector3 corner : {a, b, c, a, c, d}) batch_->Add(corner, color);
  }
}

}  // namespace engine
