#pragma once

#include "engine/scene/GameObject.h"

// Components of one small purpose each, for screen templates.

namespace Marovane::UI {

/// Quits the game when its object's button is clicked.
class QuitButton final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

/// For a text field's events to call, so that the keyboard goes back to the game.
class DeselectTextfieldOnEnter final : public Component {
public:
    void Deselect();

    static void Describe(TypeBuilder<DeselectTextfieldOnEnter>& type);
};

/// Removes parts of a template that are there only for another variant of it.
class DestroyChildOnAwake final : public Component {
public:
    static void Describe(TypeBuilder<DestroyChildOnAwake>& type);

private:
    void OnCreate() override;

    std::vector<Handle<GameObject>> gos;
    bool onlyIfDisabled = false;
};

} // namespace Marovane::UI
