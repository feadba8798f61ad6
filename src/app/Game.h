#pragma once

#include "engine/os/Window.h"
#include "engine/scene/Runtime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Marovane {

struct GameOptions {
    std::vector<std::string> arguments;
    Window::Kind window = Window::Kind::Desktop;
    Vec2i windowSize = Window::firstSize;
    std::uint64_t seed = 0;
};

/// One run of the whole game. The program, the playthroughs and the benchmarks all start it through here, and
/// then run its frames with Application. Its end quits in order.
class Game {
public:
    /// Opens the window and registers every type. Throws, with one line for the player, when it cannot.
    explicit Game(GameOptions options);
    ~Game();

    /// Runs the start-up in the boot scene, which leads to the title.
    void Start();

    /// Builds the services and opens a scene as it is: no curtains, no menu and no career.
    void StartIn(std::string_view scene);

private:
    static void StartServices();

    Runtime runtime;
};

} // namespace Marovane
