/*
 * Shifts the main camera sideways once, when the component is created, by a share of the width
 * that the screen lacks against 16:9. A later SetCameraOffset only stores its value.
 */
#include "Vantor/Game/Level/LevelCameraCenter.h"

#include "Vantor/Game/Level/ILevelCamera.h"
#include "Vantor/Game/Level/LevelPlatform.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::Level {

void LevelCameraCenter::Describe(engine::TypeDescription<LevelCameraCenter>& d) {
  d.Optional("cameraOffset", &LevelCameraCenter::_cameraOffset);
}

float LevelCameraCenter::CenterX(float cameraOffset, float orthographicSize, float aspect) {
  const float h = orthographicSize;
  return cameraOffset * (2.0f * h * 16.0f / 9.0f - 2.0f * h * aspect) * 0.5f;
}

void LevelCameraCenter::OnCreated() {
  ILevelCamera* camera = LevelPlatform::GetMainCamera();
  if (!camera) return;
  engine::Vector3 position = camera->Position();
  position.x = CenterX(_cameraOffset, camera->OrthographicSize(), camera->Aspect());
  camera->SetPosition(position);
}

}  // namespace Vantor::Game::Level

ENGINE_REGISTER_COMPONENT(Vantor::Game::Level::LevelCameraCenter, "LevelCameraCenter")
