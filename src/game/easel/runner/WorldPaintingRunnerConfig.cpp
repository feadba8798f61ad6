/*
 * Assembles the runner for painting on a canvas that stands in the world. Create makes one context
 * and one screen adapter, gives the states references to them, and moves both into the
 * PaintingRunner along with the machine. The tool states sit in a machine of their own, nested in
 * the state that covers the whole sitting. As a sitting begins, InitializeWorldStatePaintingState
 * fills in the canvas and item id that the other states read from the context.
 */
#include "game/easel/runner/WorldPaintingRunnerConfig.h"

#include "engine/scene/data/TypeBuilder.h"
#include "game/core/IdentityOf.h"
#include "game/core/authoring/FieldAttributes.h"
#include "game/core/fsm/StockStates.h"
#include "game/easel/states/ButtonStates.h"
#include "game/easel/states/CanvasStates.h"
#include "game/easel/states/DrawingPaintingState.h"
#include "game/easel/states/FinishingStates.h"
#include "game/easel/states/HintStates.h"
#include "game/easel/states/PaintingMusicState.h"
#include "game/easel/states/PosingStates.h"
#include "game/easel/states/RenderPaintCursorState.h"
#include "game/easel/states/ScreenStates.h"
#include "game/easel/states/ToolStates.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::Easel {

using std::make_shared;

namespace {

// The PaintingRunner constructor sets these same two flags on the outer machine, but the nested
// tools machine gets them only from here.
FSMMachinePtr FinishRestarting(FSMMachine::Builder& builder) {
    return builder.Finish(/*resetOnEnable=*/true, /*treatRedundantEnableAsReset=*/true);
}

// With a single state and no transitions, whatever is composed into that state runs from the
// moment the machine is enabled until it is disabled.
FSMMachinePtr SingleStateMachine(FSMStatePtr state) {
    auto builder = FSMMachine::Build();
    builder.AddState(std::move(state));
    return FinishRestarting(builder);
}

} // namespace

void InitializeWorldStatePaintingState::Enter() {
    // Whatever happens below, an earlier sitting's painting must not take these strokes.
    state.SetCanvasItemId(ItemId::Invalid());

    IWorldCanvasHouser* houser = worldCanvasStore->TryGetHouser(state.Easel().Id());
    if (!houser) {
        Log::Error("No house found");
        // A member of this state, so the pointer stays good until Exit clears it.
        state.SetCanvas(&emptyCanvas);
        return;
    }

    state.SetCanvas(houser->Canvas());
    const std::vector<ItemStack> held = Items::ActorInventory::IterateItems(state.Easel()).ToArray();
    // Only the first stack counts; if the easel held two, the second would be ignored.
    if (!held.empty())
        state.SetCanvasItemId(held.front().reference);
    Log::Info("Assigned Canvas!");
}

void WorldPaintingRunnerConfig::Describe(TypeBuilder<WorldPaintingRunnerConfig>& type) {
    type.Base<PaintingRunnerConfig>();
    // Create calls Id() on this one directly, so it has to be set, while the palettes go through
    // IdOf.
    Authoring::RequireNotNullOrEmpty(
        type.Field("toolsSubInventory", &WorldPaintingRunnerConfig::toolsSubInventory));
    type.Field("palettesSubInventory", &WorldPaintingRunnerConfig::palettesSubInventory);
}

std::unique_ptr<PaintingRunner>
WorldPaintingRunnerConfig::Create(const PaintingRunnerSettings& settings) const {
    // Checked before anything is built, so a throw leaves no screen behind.
    if (!settings.musicConfig)
        throw std::logic_error("Painting in the town needs its music.");

    auto display = CreateDisplay();
    auto state = std::make_unique<WorldPaintingState>();
    // These references outlast the moves at the end, since moving a unique_ptr leaves the object
    // itself where it is.
    WorldPaintingState& context = *state;
    IPaintingDisplayAdapter& adapter = *display;

    const FSMStatePtr tools =
        ComposeStates(make_shared<DrawingPaintingState>(context, adapter, settings.brushes),
                      make_shared<BrushToolSelectPaintingState>(settings.mappedBrushes, context, adapter,
                                                                context, toolsSubInventory->Id()),
                      make_shared<BrushScrollSizePaintingState>(settings.brushes, context, adapter),
                      make_shared<ColorSelectPaintingState>(settings.palettes, context, context, adapter),
                      make_shared<TrashCanvasPaintingState>(adapter, adapter, context));

    // The canvas is found first and let go of first: the drawing state stores by the item id it kept.
    const FSMStatePtr sitting =
        ComposeStates(make_shared<InitializeWorldStatePaintingState>(context),
                      make_shared<SubstateFSMState>(SingleStateMachine(tools)),
                      make_shared<DisplayUIPaintingState>(adapter, adapter),
                      make_shared<ConfirmExitInteractionPaintingState>(adapter, settings.onConfirm),
                      make_shared<ExitInteractionPaintingState>(adapter, settings.onExit),
                      make_shared<PaintingMusicState>(context, settings.musicConfig),
                      make_shared<HidePosingCharacterPaintingState>(context),
                      make_shared<RenderPaintCursorState>(context, adapter),
                      make_shared<GenerateAnalysisOnExitPaintingState>(context, context),
                      make_shared<NotifyViewedBrushesState>(context, adapter, IdOf(toolsSubInventory)),
                      make_shared<NotifyViewedPalettesState>(context, adapter, IdOf(palettesSubInventory)));

    return std::make_unique<PaintingRunner>(SingleStateMachine(sitting), std::move(state),
                                            std::move(display));
}

} // namespace Marovane::Easel
