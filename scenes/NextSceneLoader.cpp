#include "scenes/NextSceneLoader.h"

#include "engine/scene/SceneManager.h"

void NextSceneLoader::Start() { engine::SceneManager::Current().LoadScene(sceneIndex); }
