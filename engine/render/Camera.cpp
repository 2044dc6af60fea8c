/*
 * Converts points between world, viewport and pixel space, and draws the camera's view into its
 * target texture. The forward path turns a point into camera space, divides by depth and the
 * tangent of half the field of view, then maps -1..1 to 0..1; the functions that start from the
 * screen run those steps backwards. Render prefers the engine's painter and falls back to
 * RenderSoftware, which places its dots with WorldToScreenPoint.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/CameraPainter.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera* Camera::main() {
  Camera* found = nullptr;
  // The visit carries on after a match, so the test of found is what keeps the first camera.
  World::Current().ForEachLiveOf<Camera>([&found](Camera& camera) {
    if (!found && camera.gameObject()->activeInHierarchy() && camera.CompareTag("MainCamera")) found = &camera;
  });
  return found;
}

int Camera::pixelWidth() const { return target_ ? target_->width() : Screen::Current().width(); }
int Camera::pixelHeight() const { return target_ ? target_->height() : Screen::Current().height(); }

CameraProjection Camera::projection() const {
  return {transform()->position(), transform()->rotation(), fieldOfView, static_cast<float>(pixelWidth()),
          static_cast<float>(pixelHeight())};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = transform()->InverseTransformDirection(world - transform()->position());
  const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  // A point level with the camera has no projection, so it gets the view's centre instead of a
  // division by zero. A point behind the camera does get a position, but a mirrored one: callers
  // must look at z.
  if (std::fabs(local.z) < 1e-6f) return {0.5f, 0.5f, local.z};
  const float x = local.x / (local.z * tanHalf * aspect());
  // With a field of view of 60 the tangent is about 0.577, so a point 1 up and 2 ahead gives
  // 0.866, which becomes 0.933 in the viewport.
  const float y = local.y / (local.z * tanHalf);
  return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  // The depth is left at 1 and not normalised, so direction times nearClipPlane reaches the near
  // plane even towards the edges of the view.
  const Vector3 local{(viewport.x * 2.0f - 1.0f) * tanHalf * aspect(), (viewport.y * 2.0f - 1.0f) * tanHalf, 1.0f};
  const Vector3 direction = transform()->TransformDirection(local);
  return Ray(transform()->position() + direction * nearClipPlane, direction);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  return ViewportPointToRay({screen.x / pixelWidth(), screen.y / pixelHeight(), 0.0f});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  // Multiplying by screen.z undoes the division by depth. A z of zero therefore gives the camera's
  // own position, whatever the pixel.
  const Vector3 local{(screen.x / pixelWidth() * 2.0f - 1.0f) * tanHalf * aspect() * screen.z,
                      (screen.y / pixelHeight() * 2.0f - 1.0f) * tanHalf * screen.z, screen.z};
  return transform()->position() + transform()->TransformDirection(local);
}

void Camera::Render() {
  RenderTexture* target = target_.Get();
  if (!target) {
    Log::Warning("Camera.Render without a target texture; skipped");
    return;
  }
  CameraPainter* painter = Engine::Exists() ? Engine::Current().FindSystem<CameraPainter>() : nullptr;
  if (!painter || !painter->Paint(*this, *target)) RenderSoftware(*target);
}

void Camera::RenderSoftware(RenderTexture& target) const {
  target.Fill(Color32::From(backgroundColor));
  struct Dot {
    Vector3 screen;
    Color color;
  };
  std::vector<Dot> dots;
  for (Renderer* renderer : World::Current().FindAll<Renderer>()) {
    const GameObject* object = renderer->gameObject();
    // Each layer is one bit of the mask: layer 3 tests the value 8. The default mask of -1 has
    // every bit set.
    if (!renderer->enabled() || !object->activeInHierarchy() || !(cullingMask & (1 << object->layer()))) continue;
    const Vector3 screen = WorldToScreenPoint(renderer->transform()->position());
    // With a near plane above zero this also drops objects behind the camera, whose projection is
    // mirrored.
    if (screen.z < nearClipPlane || screen.z > farClipPlane) continue;
    dots.push_back({screen, renderer->DrawColor()});
  }
  // Far dots are drawn first so that nearer ones cover them. The stable sort keeps dots of equal
  // depth in the order they were found.
  std::stable_sort(dots.begin(), dots.end(), [](const Dot& a, const Dot& b) { return a.screen.z > b.screen.z; });
  for (const Dot& dot : dots) {
    // Floor, unlike a plain cast, sends -0.5 to pixel -1 and not 0. A dot centred just off the
    // edge still shows the part that falls inside.
    const int cx = static_cast<int>(std::floor(dot.screen.x));
    const int cy = static_cast<int>(std::floor(dot.screen.y));
    for (int y = cy - 1; y <= cy + 1; ++y)
      for (int x = cx - 1; x <= cx + 1; ++x)
        if (x >= 0 && y >= 0 && x < target.width() && y < target.height())
          target.SetPixel(x, y, Color32::From(dot.color));
  }
}

}  // namespace engine
