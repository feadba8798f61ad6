#pragma once

#include "engine/scene/GameObject.h"

/// The current event system's selection. Without an event system nothing is selected.
namespace Marovane::UI::Selection {

GameObject* Current();
void Set(GameObject* object);

/// What moving onto a control and confirming would do. The selection itself stays where it is.
void SelectAndSubmit(GameObject& object);

} // namespace Marovane::UI::Selection
