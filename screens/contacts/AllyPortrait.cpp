/*
 * Renders one off-screen frame of the ally, copies its pixels into a texture and wraps that in a
 * sprite. The pixels are read before the previous render target returns, because ReadPixels takes
 * them from the active one.
 */
#include "screens/contacts/AllyPortrait.h"

#include "Scripts/AIBot/Ally.h"
#include "Scripts/CamController/CameraController.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

std::shared_ptr<engine::Sprite> AllyPortrait::Capture(Ally& ally, const CameraController& rig) {
  engine::Camera* camera = rig.camera.Get();
  if (!camera) return nullptr;
  engine::RenderTexture target(kSize, kSize);
  engine::RenderTexture* previous = engine::RenderTexture::active();
  camera->SetTargetTexture(&target);
  engine::RenderTexture::SetActive(&target);
  rig.TurnToFaceCamera(*ally.transform());
  camera->Render();
  auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, engine::TextureFormat::RGB24, false);
  texture->ReadPixels(engine::Rect(0, 0, static_cast<float>(kSize), static_cast<float>(kSize)), 0, 0);
  texture->Apply();
  // The render texture is a local, so the camera must let go of it before this function returns.
  camera->SetTargetTexture(nullptr);
  engine::RenderTexture::SetActive(previous);
  const engine::Rect whole(0, 0, static_cast<float>(kSize), static_cast<float>(kSize));
  // The sprite gets only a raw texture pointer; the deleter's captured shared_ptr keeps the
  // texture alive until the sprite is deleted.
  return std::shared_ptr<engine::Sprite>(new engine::Sprite(texture.get(), whole, engine::Vector2(0.5f, 0.5f)),
                                         [texture](engine::Sprite* sprite) { delete sprite; });
}
