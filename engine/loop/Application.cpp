/*
 * Forwards each call to the current engine, so an engine must exist before any of them is used;
 * Quit only raises a request there and returns.
 */
#include "engine/loop/Application.h"

#include "engine/loop/Engine.h"

namespace engine {

int Application::targetFrameRate() { return Engine::Current().targetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { Engine::Current().SetTargetFrameRate(fps); }
void Application::Quit() { Engine::Current().RequestQuit(); }
bool Application::isFocused() { return Engine::Current().focused(); }
bool Application::isPaused() { return Engine::Current().paused(); }
const std::string& Application::persistentDataPath() { return Engine::Current().dataPath(); }

}  // namespace engine
