#include "app/Game.h"

#include "app/RegisterTypes.h"
#include "engine/base/Random.h"
#include "engine/os/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/core/startup/Initializer.h"
#include "game/core/injection/Inject.h"

namespace Marovane {

Game::Game(GameOptions options) {
    Application::SetArguments(std::move(options.arguments));
    Window::Open(options.window, options.windowSize);
    Random::Shared() = Random(options.seed);
    RegisterAllTypes(Global<TypeRegistry>());
}

Game::~Game() {
    Application::FinishQuitting();
}

void Game::Start() {
    Inject::Init();
    Initializer::Initialize();
    Scenes::Load("_init");
}

} // namespace Marovane
