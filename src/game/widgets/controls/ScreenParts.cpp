/*
 * Holds the code of three small, independent components: one quits from a button, one clears the
 * selection, and one destroys listed objects when it is created.
 */
#include "game/widgets/controls/ScreenParts.h"

#include "engine/os/Application.h"
#include "engine/ui/controls/Button.h"
#include "game/widgets/navigation/Selection.h"

namespace Marovane::UI {

void QuitButton::OnEnable() {
    // Registered under this component, so that RemoveAllOf can find the lambda again and repeated
    // enabling does not pile up listeners.
    Owner().RequireComponent<Button>().onClick.Add(this, [] { Application::Quit(); });
}

void QuitButton::OnDisable() {
    // Unlike in OnEnable, a missing button is accepted here.
    if (auto* button = Owner().GetComponent<Button>())
        button->onClick.RemoveAllOf(*this);
}

void DeselectTextfieldOnEnter::Deselect() {
    Selection::Set(nullptr);
}

void DeselectTextfieldOnEnter::Describe(TypeBuilder<DeselectTextfieldOnEnter>& type) {
    type.Method("Deselect", &DeselectTextfieldOnEnter::Deselect);
}

void DestroyChildOnAwake::OnCreate() {
    for (const Handle<GameObject>& object : gos) {
        // With onlyIfDisabled set, an object whose own switch is on stays, even if a parent is
        // off. Empty entries are skipped.
        if (object && !(onlyIfDisabled && object->IsActiveSelf()))
            object->Destroy();
    }
}

void DestroyChildOnAwake::Describe(TypeBuilder<DestroyChildOnAwake>& type) {
    type.Field("gos", &DestroyChildOnAwake::gos);
    type.Field("onlyIfDisabled", &DestroyChildOnAwake::onlyIfDisabled);
}

} // namespace Marovane::UI
