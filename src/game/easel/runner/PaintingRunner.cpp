/*
 * Runs one mode's state machine through any number of sittings and holds autosaving off while one
 * is open. The isPainting flag pairs every PushBlocker with one PopBlocker, however often Begin,
 * End or Destroy is called.
 */
#include "game/easel/runner/PaintingRunner.h"

#include "engine/scene/data/TypeBuilder.h"
#include "game/easel/display/PaintingDisplayAdapters.h"

namespace Marovane::Easel {

PaintingRunner::PaintingRunner(FSMMachinePtr stateMachine, std::unique_ptr<PaintingState> state,
                               std::unique_ptr<IPaintingDisplayAdapter> display)
    : state(std::move(state)), display(std::move(display)), stateMachine(std::move(stateMachine)) {
    // The parameter of the same name has been moved from by now, so the member needs this->.
    this->stateMachine->SetResetToDefaultStateOnEnable(true);
    this->stateMachine->SetTreatRedundantEnableAsReset(true);
}

void PaintingRunner::Begin(IActor& author, IActor& easel) {
    if (!std::exchange(isPainting, true))
        autoSaver->PushBlocker();

    // States left from a sitting still open must exit with the actors they worked for, before
    // SetActors replaces them.
    stateMachine->Disable();
    state->SetActors(author, easel);
    stateMachine->Enable();
}

void PaintingRunner::End() {
    // The states exit while saving is still blocked, and only then is the blocker taken away.
    stateMachine->Disable();
    UnblockSaving();
}

void PaintingRunner::Destroy() {
    stateMachine->Destroy();
    UnblockSaving();
}

void PaintingRunner::UnblockSaving() {
    if (std::exchange(isPainting, false))
        autoSaver->PopBlocker();
}

void PaintingRunnerConfig::Describe(TypeBuilder<PaintingRunnerConfig>& type) {
    type.Field("screen", &PaintingRunnerConfig::screen);
    type.Field("presentation", &PaintingRunnerConfig::presentation);
}

std::unique_ptr<IPaintingDisplayAdapter> PaintingRunnerConfig::CreateDisplay() const {
    if (screen == PaintingScreenKind::Standard)
        return std::make_unique<StandardPaintingDisplayAdapter>(presentation);

    return std::make_unique<MobilePaintingDisplayAdapter>(presentation);
}

void PaintingMode::Describe(TypeBuilder<PaintingMode>& type) {
    type.Field("definition", &PaintingMode::definition);
    type.Field("runnerConfig", &PaintingMode::runnerConfig);
}

} // namespace Marovane::Easel
