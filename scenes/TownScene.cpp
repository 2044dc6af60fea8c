#include "scenes/TownScene.h"

#include "engine/object/World.h"

void TownScene::Build(engine::World& world) { world.CreateObject("Town"); }
