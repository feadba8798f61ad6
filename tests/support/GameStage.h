#pragma once

#include "app/RegisterTypes.h"
#include "engine/base/Global.h"
#include "engine/os/Window.h"
#include "engine/scene/data/TypeRegistry.h"
#include "game/contracts/DeclareAliases.h"

namespace Marovane {

/// Registers every type of the game and declares its service proxies, as the start-up does: what a test needs
/// before it builds the game's own services, people or screens.
inline void RegisterTheGame() {
    RegisterAllTypes(Global<TypeRegistry>());
    DeclareAliases();
}

/// The same, behind an offscreen window that draws nothing: what a test of the game's scenes and templates needs.
inline void StageTheGame() {
    Window::Open(Window::Kind::Offscreen);
    Window::SkipDrawing(true);
    RegisterTheGame();
}

} // namespace Marovane
