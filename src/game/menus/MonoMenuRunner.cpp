/*
 * Builds a runner for each authored menu on creation, then opens menus by id and steps the open
 * ones each update. Begin starts a runner, blocks the autosave and lists the runner with its wait.
 * OnUpdate steps it until that wait is done, then drops it, which lifts the blocker, and stops its
 * machine.
 */
#include "game/menus/MonoMenuRunner.h"

#include "engine/base/Time.h"

namespace Marovane::Menus {
namespace {

template<class Runners, class Modes, class... Arguments>
void BuildRunners(Runners& runners, const Modes& collection, Arguments&... arguments) {
    for (const auto& mode : collection.modes) {
        // try_emplace leaves an existing entry alone, so the first menu with an id stays and the
        // later one is only reported. It also builds the runner in place, which matters because
        // runners cannot be copied.
        if (!runners.try_emplace(mode->Id(), *mode, arguments...).second)
            Log::Error("Two menus of {} have the id {}", collection.Name(), mode->Id());
    }
}

} // namespace

void MonoMenuRunner::Describe(TypeBuilder<MonoMenuRunner>& type) {
    type.Field("inventoryTransferMenuModes", &MonoMenuRunner::inventoryTransferMenuModes).Required();
    type.Field("shopMenuModes", &MonoMenuRunner::shopMenuModes).Required();
    type.Field("historyMenuModes", &MonoMenuRunner::historyMenuModes).Required();
    type.Field("studioEditModes", &MonoMenuRunner::studioEditModes).Required();
    type.Field("previewRenderer", &MonoMenuRunner::previewRenderer).Required();
}

void MonoMenuRunner::OnCreate() {
    // emplace returns a reference to the new screen, and every runner of that kind is given the
    // same one.
    BuildRunners(transferRunners, *inventoryTransferMenuModes, toolsUI.emplace());
    BuildRunners(shopRunners, *shopMenuModes, shopUI.emplace());
    BuildRunners(historyRunners, *historyMenuModes, historyUI.emplace(), *previewRenderer);
    BuildRunners(studioEditRunners, *studioEditModes, studioEditUI.emplace());
}

template<class Result, class Runners, class... Arguments>
WaitablePtr<Result> MonoMenuRunner::Begin(Runners& runners, typename Runners::key_type mode,
                                          Arguments&... arguments) {
    const auto found = runners.find(mode);
    // An unknown id gives a wait that is already cancelled, and neither lists a menu nor blocks
    // the autosave.
    if (found == runners.end())
        return Waitable<Result>::Cancelled();

    auto& runner = found->second;
    const WaitablePtr<Result> waitable = runner.Start(arguments...);

    // Pushed before Drop, which pops the blocker of an earlier opening of this runner. On a
    // restart the count goes 1, 2, 1 and does not touch 0 between the two openings.
    autoSaver->PushBlocker();
    Drop(runner);
    activeRunners.push_back({&runner, waitable});
    return waitable;
}

WaitablePtr<> MonoMenuRunner::BeginInventoryTransfer(IActor& actor, IActor& storage,
                                                     InventoryTransferModeId mode) {
    return Begin<void>(transferRunners, mode, actor, storage);
}

WaitablePtr<ShopMenuResult> MonoMenuRunner::BeginShop(IActor& actor, IActor&, ShopMenuModeId mode) {
    return Begin<ShopMenuResult>(shopRunners, mode, actor);
}

WaitablePtr<> MonoMenuRunner::BeginStudioEdit(IActor& actor, IActor& studio, StudioEditMenuModeId mode) {
    return Begin<void>(studioEditRunners, mode, actor, studio);
}

WaitablePtr<> MonoMenuRunner::BeginHistory(IActor&, HistoryMenuModeId mode) {
    return Begin<void>(historyRunners, mode);
}

void MonoMenuRunner::OnUpdate() {
    // Over a copy, since a step may open or restart a menu.
    for (const OpenMenu& menu : std::vector(activeRunners)) {
        // An earlier step in this pass may have dropped or restarted this menu. A restart brings a
        // new wait, so the old entry no longer matches, and the new one gets its first step in the
        // next update.
        if (std::ranges::find(activeRunners, menu) == activeRunners.end())
            continue;

        if (!menu.waitable->IsDone()) {
            menu.runner->Update(Time::Delta());
            continue;
        }

        // Dropped before it is stopped, so that whatever the states do as they are left finds this
        // menu no longer listed.
        Drop(*menu.runner);
        menu.runner->Stop(); // One that its caller cancelled still has its screen up.
    }
}

void MonoMenuRunner::Drop(const IRunner& runner) {
    // Begin keeps at most one entry for a runner, so one pop is enough. For a runner that is not
    // open, nothing is erased and no blocker is popped.
    if (std::erase_if(activeRunners, [&](const OpenMenu& menu) { return menu.runner == &runner; }) > 0)
        autoSaver->PopBlocker();
}

void MonoMenuRunner::OnDestroy() {
    // The list is emptied before the loop, so code that reacts to an abandoned wait finds no menu
    // open.
    for (const OpenMenu& menu : std::exchange(activeRunners, {})) {
        menu.waitable->Abandon();
        autoSaver->PopBlocker();
    }

    // The runners refer to the screens, so they are destroyed before the screens are reset below.
    transferRunners.clear();
    shopRunners.clear();
    historyRunners.clear();
    studioEditRunners.clear();

    toolsUI.reset();
    shopUI.reset();
    historyUI.reset();
    studioEditUI.reset();
}

} // namespace Marovane::Menus
