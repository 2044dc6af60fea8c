#pragma once

#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/physics/CameraProjection.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// A perspective camera at its object's pose, looking along +Z. Screen points
// are pixels from the lower-left corner with z the distance along the view.
class Camera : public Behaviour {
  ENGINE_BEHAVIOUR(Camera, "Engine.Camera")

 public:
  Camera() = default;

  // The first enabled camera tagged "MainCamera", in creation order.
  static Camera* main();

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  int cullingMask = -1;

  // The target texture's size, or the screen's.
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
  RenderTexture* targetTexture() const { return target_.Get(); }
  void SetTargetTexture(RenderTexture* texture) { target_.Reset(texture); }

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  // From the near plane through the pixel, in world space.
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // The pose, field of view and pixel size physics picking works from.
  CameraProjection projection() const;

  // Draws into the target texture through the engine's camera painter. With
  // none, or one that cannot draw, the software view: the background, then a
  // 3 x 3 dot of each enabled renderer's colour at its object's position, far
  // ones first.
  void Render();

 private:
  void RenderSoftware(RenderTexture& target) const;

  Handle<RenderTexture> target_;
};

}  // namespace engine
