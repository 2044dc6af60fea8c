/*
 * Copies the camera's own forward, not the direction to it; without a camera the last facing
 * stays.
 */
#include "Scripts/CamController/CameraFoward.h"

void CameraFoward::OnTickableUpdated(float /*dt*/) {
  if (const engine::Camera* camera = main.Get()) transform()->SetForward(camera->transform()->forward());
}
