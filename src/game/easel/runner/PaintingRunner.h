#pragma once

#include "game/contracts/easel/IEaselPaintingRunner.h"
#include "game/contracts/saving/IAutoSaver.h"
#include "game/core/fsm/FSMMachine.h"
#include "game/core/injection/Inject.h"
#include "game/easel/display/PaintingDisplays.h"
#include "game/easel/runner/PaintingState.h"
#include "game/items/tools/BrushMappingContainer.h"

namespace Marovane::Easel {

class PaintingMusicStateConfig;

/// The state graph of one painting mode, with the context and the screen that its states refer to. It is built
/// once and serves every sitting in that mode.
class PaintingRunner {
public:
    PaintingRunner(FSMMachinePtr stateMachine, std::unique_ptr<PaintingState> state,
                   std::unique_ptr<IPaintingDisplayAdapter> display);

    /// Starts from the default states. Nothing is saved by itself until End.
    void Begin(IActor& author, IActor& easel);

    /// Exits the states, which stores the painting. Any of them may call it.
    void End();

    bool IsPainting() const { return isPainting; }
    void Update(float delta) { stateMachine->Update(delta); }

    /// For a scene that is going away: nothing is stored.
    void Destroy();

private:
    void UnblockSaving();

    std::unique_ptr<PaintingState> state;
    std::unique_ptr<IPaintingDisplayAdapter> display;
    FSMMachinePtr stateMachine; ///< Last, so that the states go before what they refer to.
    InjectReference<IAutoSaver> autoSaver;
    bool isPainting = false;
};

/// What every mode is built with.
struct PaintingRunnerSettings {
    std::vector<Ref<Items::IPalette>> palettes;
    std::vector<Ref<Painting::BrushConfig>> brushes;
    Ref<Items::BrushMappingContainer> mappedBrushes;
    Ref<PaintingMusicStateConfig> musicConfig;
    Delegate<void()> onConfirm;
    Delegate<void()> onExit;
};

enum class PaintingScreenKind { Phone, Standard };

/// Builds the state graph of one mode.
class PaintingRunnerConfig : public Asset {
public:
    PaintingScreenKind screen = PaintingScreenKind::Phone;
    PaintingUIPresentationConfig presentation;

    static void Describe(TypeBuilder<PaintingRunnerConfig>& type);

    virtual std::unique_ptr<PaintingRunner> Create(const PaintingRunnerSettings& settings) const = 0;

protected:
    /// A new, hidden painting screen.
    std::unique_ptr<IPaintingDisplayAdapter> CreateDisplay() const;
};

class PaintingMode final : public Asset {
public:
    Ref<PaintingModeDefinition> definition;
    Ref<PaintingRunnerConfig> runnerConfig;

    static void Describe(TypeBuilder<PaintingMode>& type);
};

} // namespace Marovane::Easel
