#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "game/widgets/feedback/UIStateBroadcaster.h"

// Feedback that changes at once: what is shown, and in which material or colour.

namespace Marovane::UI {

/// Shows an object exactly while its state's activity equals `value`.
class UISetActive final : public UIStateListener {
public:
    static void Describe(TypeBuilder<UISetActive>& type);

private:
    void OnStateChanged(bool isActive) override { objectToSetActive->SetActive(isActive == value); }

    bool value = false;
    Handle<GameObject> objectToSetActive;
};

class UIMaterialSwap final : public UIStateListener {
public:
    static void Describe(TypeBuilder<UIMaterialSwap>& type);

private:
    void OnCreate() override;
    void OnStateChanged(bool isActive) override { renderer->SetSharedMaterial(isActive ? newMat : startMat); }

    Ref<Material> newMat;
    Handle<Renderer> renderer; ///< Its object's unless given.

    Ref<Material> startMat;
};

/// The look of a control that cannot be used.
class UIDisable final : public UIStateListener {
public:
    static void Describe(TypeBuilder<UIDisable>& type);

private:
    void OnCreate() override;
    void OnStateChanged(bool isDisabled) override;
    bool HearsPresentState() const override { return true; }

    Ref<Material> disableMaterial; ///< For the 3D graphic of its object.
    Color disableColor = Color::grey;
    bool replaceText = false;
    Handle<Label> text;
    Handle<Label> disabledText;
    Handle<SpriteRenderer> sprite;

    Color startTextColor;
    Color startSpriteColor;
};

/// Gives the 3D graphic of its object another material while the toggle above it is on.
class UIButtonToggleMaterial final : public Component {
public:
    static void Describe(TypeBuilder<UIButtonToggleMaterial>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(bool isOn);

    Ref<Material> newMat;

    Handle<Toggle> toggle;
};

/// Shows an object while the toggle of its own object is on.
class VRoidTabButtonSelectionVisuals final : public Component {
public:
    static void Describe(TypeBuilder<VRoidTabButtonSelectionVisuals>& type);

private:
    void OnUpdate() override { selectedVisuals->SetActive(Owner().RequireComponent<Toggle>().IsOn()); }

    Handle<GameObject> selectedVisuals;
};

} // namespace Marovane::UI
