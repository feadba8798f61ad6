#include "app/Game.h"
#include "engine/base/Product.h"
#include "engine/os/Application.h"

#include <fmt/format.h>

#include <random>

namespace Marovane {
namespace {

constexpr std::string_view usage = R"(Usage: marovane [-Setting value]...

Paint, exhibit and sell your pictures in a small lake town.

  --help          Show this text.
  --version       Show the version.
  -Setting value  Override one line of Settings.ini, as in: -ShowStats true

Saves and options are kept in $XDG_DATA_HOME/marovane (~/.local/share/marovane).
)";

void Run(const std::vector<std::string>& arguments) {
    const auto asksFor = [&](std::string_view flag) { return std::ranges::count(arguments, flag) > 0; };
    if (asksFor("--help"))
        return fmt::print("{}", usage);
    if (asksFor("--version"))
        return fmt::print("{} {}\n", Product::name, Product::Version());

    Game game({.arguments = arguments, .seed = std::random_device()()});
    game.Start();
    Application::Run();
}

} // namespace
} // namespace Marovane

int main(int argc, char** argv) {
    try {
        Marovane::Run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "marovane: {}\n", error.what());
        return 1;
    }
}
