/*
 * Loads the scene at sceneIndex from Start, calling the adverts only if an AdManager exists.
 */
#include "scenes/NextSceneLoader.h"

#include "engine/scene/SceneManager.h"
#include "services/ads/AdManager.h"

void NextSceneLoader::Start() {
  Kelt::Ads::AdManager* ads = Kelt::Ads::AdManager::Instance();
  if (ads) ads->ShowAdsOpenFirt();
  engine::SceneManager::Current().LoadScene(sceneIndex);
  if (ads) ads->InitAdsInGame(true);
}
