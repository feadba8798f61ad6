/*
 * Fades the controller guide in and out and picks the panels it shows. The event methods only set
 * flags and panel data, apart from OnGameStart, which also shows the screen at once; OnUpdate then
 * moves the alpha towards the state that isShowing asks for. Screen() is the one way to the UI and
 * makes it when needed.
 */
#include "game/menus/guide/JoyConGuideController.h"

#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "game/activation/Activator.h"
#include "game/activation/SceneReadiness.h"

namespace Marovane::Menus {

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float secondsBeforePopup = 40.0f;
constexpr std::string_view tutorialScene = "Vevudar";

} // namespace

void JoyConGuideController::Describe(TypeBuilder<JoyConGuideController>& type) {
    using Self = JoyConGuideController;
    // Authored events reach these methods by the names given here, so renaming one would break
    // those that use it.
    type.Method("OnGameStart", &Self::OnGameStart);
    type.Method("DetachedJoyCons", &Self::DetachedJoyCons);
    type.Method("ReattachedJoyCons", &Self::ReattachedJoyCons);
    type.Method("RecommendJoyConCalibration", &Self::RecommendJoyConCalibration);
    type.Method("OnDismiss", &Self::OnDismiss);
    type.Method("DisableParent", &Self::DisableParent);
    type.Method("EnableParent", &Self::EnableParent);
}

void JoyConGuideController::OnCreate() {
    // The component passes itself both as what to activate and as the condition for it, then stays
    // disabled until Activate is called.
    Activation::Activator::Register(*this, *this, ActivationOrderIdConsts::OrderMisc);
    SetEnabled(false);
}

bool JoyConGuideController::IsEligibleForActivation() {
    return AddressableCache::IsInitialized() && Activation::SceneReadiness::IsSceneReady();
}

UI::JoyConGuideUI& JoyConGuideController::Screen() {
    // A screen whose canvas is gone is replaced by a new one. Its data starts afresh, so
    // showDismiss has to be set again, and references into the old screen must not be kept.
    if (!ui || !ui->HasCanvas()) {
        ui.emplace();
        ui->DontDestroyOnLoad();
        ui->Data().showDismiss = true;
    }
    return *ui;
}

// Clears every panel first, so that the last guide does not remain beside the new one. Callers
// then switch on what they need.
UI::JoyConGuideObjectData& JoyConGuideController::ShowWithoutPanels() {
    isShowing = true;

    UI::JoyConGuideObjectData& data = Screen().Data();
    data.showDetachmentGuide = false;
    data.showPointToScreenGuide = false;
    data.showEnabled = false;
    data.showLeftCalibrateGuide = false;
    data.showRightCalibrateGuide = false;
    return data;
}

void JoyConGuideController::OnGameStart() {
    // Whoever has already detached the controllers needs no guide to it, until ReattachedJoyCons
    // clears the flag.
    if (detachedJoyCons)
        return;

    ShowWithoutPanels().showDetachmentGuide = true;
    Screen().Show();
}

void JoyConGuideController::DetachedJoyCons() {
    detachedJoyCons = true;
    ShowWithoutPanels().showPointToScreenGuide = true;
}

void JoyConGuideController::RecommendJoyConCalibration() {
    UI::JoyConGuideObjectData& data = ShowWithoutPanels();
    data.showLeftCalibrateGuide = true;
    data.showRightCalibrateGuide = true;
}

Routine JoyConGuideController::ShowJoyConGuidePopup() {
    co_await WaitSeconds{secondsBeforePopup};

    for (const Scene* scene : Scenes::Loaded()) {
        // Part of the scene's name is enough for a match. A second match would only set the same
        // panel again.
        if (scene->Name().find(tutorialScene) != std::string::npos)
            OnGameStart();
    }
}

void JoyConGuideController::OnUpdate() {
    UI::JoyConGuideUI& screen = Screen();
    float& alpha = screen.Data().alpha;
    // A full fade takes half a second: a frame of 0.1 seconds moves alpha by 0.2. A change of mind
    // midway carries on from the current alpha.
    alpha = MoveTowards(alpha, isShowing ? 1.0f : 0.0f, Time::Delta() / fadeSeconds);

    if (isShowing && !screen.IsShowing())
        screen.Show();
    else if (!isShowing && screen.IsShowing() && alpha <= 0.0f)
        screen.Hide();
}

} // namespace Marovane::Menus
