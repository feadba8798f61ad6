/*
 * Brings up a run in order: arguments, window, random seed and type registration in the
 * constructor, then the services, and a scene only after them. Both ways to start share that last
 * step and differ in the scene they load.
 */
#include "app/Game.h"

#include "app/RegisterTypes.h"
#include "engine/base/Random.h"
#include "engine/os/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/core/startup/Initializer.h"
#include "game/core/injection/Inject.h"
#include "game/venue/VenueServiceModule.h"

namespace Marovane {

Game::Game(GameOptions options) {
    // Only the arguments are moved out; the window fields and seed are still read below.
    Application::SetArguments(std::move(options.arguments));
    Window::Open(options.window, options.windowSize);
    Random::Shared() = Random(options.seed);
    RegisterAllTypes(Global<TypeRegistry>());
}

Game::~Game() {
    Application::FinishQuitting();
}

void Game::Start() {
    StartServices();
    // Its sequencer leads on to the title.
    Scenes::Load("_init");
}

void Game::StartIn(std::string_view scene) {
    VenueFlow::VenuePostprocessActions::SkipThisRun();
    StartServices();
    Scenes::Load(scene);
}

void Game::StartServices() {
    Inject::Init();
    Initializer::Initialize();
}

} // namespace Marovane
