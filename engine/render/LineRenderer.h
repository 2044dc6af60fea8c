#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A line through points, in world space or in its object's space.
class LineRenderer : public Renderer {
  ENGINE_COMPONENT(LineRenderer, "Engine.LineRenderer")

 public:
  LineRenderer() = default;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count);
  // An index outside the line is a warning and changes nothing.
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
  const std::vector<Vector3>& positions() const { return positions_; }
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void SetWidths(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
  }

 private:
  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
};

}  // namespace engine
