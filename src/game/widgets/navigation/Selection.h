#pragma once

#include "engine/scene/GameObject.h"

/// The current event system's selection. Without an event system nothing is selected.
namespace Marovane::UI::Selection {

GameObject* Current();
void Set(GameObject* object);

/// What moving onto a control and confirming would do, as a hotkey presses its button. The selection itself
/// stays where it is, and so the control does not go on looking selected once it has been pressed.
void SelectAndSubmit(GameObject& object);

/// The same for one of a row of choices, as a colour of the palette that the d-pad steps to, which goes on
/// looking selected, so that the spotlight finds it, until the next choice lets it go. `former` is the last.
void ChooseAndSubmit(GameObject& object, GameObject* former);

} // namespace Marovane::UI::Selection
