/*
 * Builds the main menu's state machine and drives it from the component's own callbacks.
 * Activation makes the shared context, then the machine whose states refer to it, and destruction
 * takes them down in reverse order. The outer machine moves between curtains, main page, settings,
 * save list, play and load, while the main page and the settings run nested machines beside the
 * state that shows their screen. States ask for a move by setting a trigger in the context, and
 * the transitions here decide where it leads.
 */
#include "game/venue/menu/MainMenuController.h"

#include "engine/animation/Animator.h"
#include "game/activation/Activator.h"
#include "game/core/fsm/StockStates.h"
#include "game/venue/Venue.h"
#include "game/venue/menu/MainMenuStates.h"

namespace Marovane::VenueFlow {

void MainMenuController::Describe(TypeBuilder<MainMenuController>& type) {
    type.Field("logoAnim", &MainMenuController::logoAnim);
    // Required, as is saveSlotDisplayConfig, because building the machine uses both without a
    // test, whereas a missing vRoidFSMDisplayConfig is tested for.
    type.Field("settingsDisplayConfig", &MainMenuController::settingsDisplayConfig).Required();
    type.Field("vRoidFSMDisplayConfig", &MainMenuController::vRoidFSMDisplayConfig);
    type.Field("saveSlotDisplayConfig", &MainMenuController::saveSlotDisplayConfig).Required();
    type.Field("curtainWaitTime", &MainMenuController::curtainWaitTime);
    type.Field("logoWaitTime", &MainMenuController::logoWaitTime);
}

void MainMenuController::Activate() {
    Log::Info("Activate Menu Controller");

    context = std::make_unique<MainMenuFSMContext>();
    menuFSM = CreateFSM();
    // Enabled last, because OnEnable passes over a machine that does not exist yet.
    SetEnabled(true);
}

bool MainMenuController::IsEligibleForActivation() {
    return AddressableCache::IsInitialized() && Venue::IsSceneReady().ValueOrDefault();
}

void MainMenuController::OnCreate() {
    Activation::Activator::Register(*this, *this, ActivationOrderIdConsts::OrderMisc);
    SetEnabled(false);
}

void MainMenuController::OnEnable() {
    if (menuFSM)
        menuFSM->Enable();
}

void MainMenuController::OnDisable() {
    if (menuFSM)
        menuFSM->Disable();
}

void MainMenuController::OnDestroy() {
    Activation::Activator::Deregister(*this);

    // The machine goes before the context, since its states hold references into it. The exchange
    // empties the member first, so a callback that comes during the teardown finds no machine.
    if (menuFSM)
        std::exchange(menuFSM, nullptr)->Destroy();
    context.reset();
}

void MainMenuController::OnUpdate() {
    if (menuFSM)
        menuFSM->Update(Time::Delta());
}

FSMMachinePtr MainMenuController::CreateFSM() {
    auto builder = FSMMachine::Build();
    const auto curtains =
        builder.AddState<WaitForCurtainsFSMState>(*context, logoAnim, curtainWaitTime, logoWaitTime);
    const auto main = builder.AddState(CreateMainPage());
    const auto settings = builder.AddState(CreateSettings());
    const auto play = builder.AddState<MainMenuPlayState>(*context);
    const auto load = builder.AddState<MainMenuLoadState>(*context);
    const auto slots = builder.AddState<DisplaySaveSlotsState>(*context, saveSlotDisplayConfig);

    builder.AddTransition(When(context->wantTransitionCurtainsToMain), curtains, main);
    // This trigger opens the list of saves, not a load. Loading from there takes a second step,
    // wantTransitionLoadToLoad, once a row has been chosen.
    builder.AddTransition(When(context->wantTransitionMainToLoad), main, slots);
    builder.AddTransition(When(context->wantTransitionMainToSettings), main, settings);
    builder.AddTransition(When(context->wantTransitionMainToPlay), main, play);
    // Continue skips the list, so the load state takes desiredSlot as it stands.
    builder.AddTransition(When(context->wantTransitionMainToContinue), main, load);
    builder.AddTransition(When(context->wantTransitionLoadToLoad), slots, load);
    builder.AddTransition(When(context->wantTransitionLoadToPlay), slots, play);
    builder.AddTransition(When(context->wantTransitionLoadToMain), slots, main);
    builder.AddTransition(When(context->wantTransitionSettingsToMain), settings, main);
    return builder.Finish();
}

FSMStatePtr MainMenuController::CreateMainPage() {
    auto builder = FSMMachine::Build();
    const auto buttons = builder.AddState<MainMenuFSMState>(*context);
    const auto quit = builder.AddState<MainMenuQuitState>();
    const auto character = builder.AddState<MainMenuSelectCharacterState>(
        *context, saveSlotDisplayConfig->GuestAvatarId(), saveSlotDisplayConfig->DefaultAvatarId());

    builder.AddTransition(When(context->wantTransitionMainToPlay), buttons, character);
    builder.AddTransition(When(context->wantTransitionMainToQuit), buttons, quit);

    // The page is shown by a state beside the nested machine, so it stays up while that machine
    // moves between its own states.
    return ComposeStates(std::make_shared<DisplayMainMenuFSMState>(*context),
                         std::make_shared<SubstateFSMState>(builder.Finish()));
}

FSMStatePtr MainMenuController::CreateSettings() {
    const FSMMachinePtr pages = settingsDisplayConfig->CreatePagesMachine(*context, SettingsHost::MainMenu);
    auto display = std::make_shared<DisplaySettingsFSMState>(*context, logoAnim);
    if (!vRoidFSMDisplayConfig)
        return ComposeStates(display, std::make_shared<SubstateFSMState>(pages));
    return ComposeStates(
        display, std::make_shared<SubstateFSMState>(pages),
        std::make_shared<SubstateFSMState>(vRoidFSMDisplayConfig->CreateFSM(context->settingsUi)));
}

} // namespace Marovane::VenueFlow
