/*
 * Builds the state machines that run a sitting at the easel, in three modes. Create makes the same
 * outer machine for each: the sitting, then ConfirmAndExitState once the player has confirmed. The
 * modes differ in CreateSitting, which takes states from Parts and sets them side by side, with a
 * smaller machine nested where states must take turns. The states of one runner share one
 * UIPaintingData and one display adapter, which go to the PaintingRunner at the end. The lists of
 * states also give the order of entering and exiting, so moving an entry can change behaviour.
 */
#include "game/easel/runner/EaselRunnerConfigs.h"

#include "engine/scene/data/TypeBuilder.h"
#include "framework/services/localization/LocalizedString.h"
#include "game/core/IdentityOf.h"
#include "game/core/authoring/FieldAttributes.h"
#include "game/core/fsm/StockStates.h"
#include "game/easel/runner/TriggerTransition.h"
#include "game/easel/states/ButtonStates.h"
#include "game/easel/states/CanvasStates.h"
#include "game/easel/states/CanvasSwappingPaintingState.h"
#include "game/easel/states/DoBlurredBackgroundRenderingState.h"
#include "game/easel/states/DrawingPaintingState.h"
#include "game/easel/states/HintStates.h"
#include "game/easel/states/LessonStates.h"
#include "game/easel/states/PaintingMusicState.h"
#include "game/easel/states/PosingStates.h"
#include "game/easel/states/RenderPaintCursorState.h"
#include "game/easel/states/ScreenStates.h"
#include "game/easel/states/ToolStates.h"

namespace Marovane::Easel {

using std::make_shared;

namespace {

// Used for the outer machine and the nested ones alike, so that enabling any of them resets it,
// even if it was enabled already.
FSMMachinePtr FinishRestarting(FSMMachine::Builder& builder) {
    return builder.Finish(/*resetOnEnable=*/true, /*treatRedundantEnableAsReset=*/true);
}

// Wraps a whole machine as one state, so that it can stand in a list beside states that run all
// the time.
FSMStatePtr FinishAsState(FSMMachine::Builder& builder) {
    return make_shared<SubstateFSMState>(FinishRestarting(builder));
}

} // namespace

// Needed only while a graph is built: Create passes it as a temporary, so a state may take the
// data, the display or a setting from it but must not keep a reference to Parts itself. Each
// method makes a new state at each call. A state that is to appear in two places must therefore be
// held in a variable, as CreateWork does with the brush choice.
struct EaselRunnerConfig::Parts {
    const EaselRunnerConfig& config;
    const PaintingRunnerSettings& settings;
    UIPaintingData& data;
    IPaintingDisplayAdapter& display;
    Delegate<void()> confirm;

    FSMStatePtr Initialize() const { return make_shared<InitializeUIPaintingState>(data); }
    // Here and below, an object passed more than once fills several separate parameters of the
    // state.
    FSMStatePtr Screen() const { return make_shared<DisplayUIPaintingState>(display, display); }
    FSMStatePtr Assign() const { return make_shared<AssignCanvasToUIPaintingState>(display, data, display); }
    FSMStatePtr Rotate() const { return make_shared<RotateCanvasState>(display, data); }
    FSMStatePtr Cursor() const { return make_shared<RenderPaintCursorState>(data, display); }

    FSMStatePtr Drawing() const {
        return make_shared<DrawingPaintingState>(data, display, settings.brushes, &data);
    }

    FSMStatePtr BrushChoice() const {
        return make_shared<BrushToolSelectPaintingState>(settings.mappedBrushes, data, display, data,
                                                         config.toolsSubInventory->Id());
    }

    FSMStatePtr SizeChoice() const {
        return make_shared<BrushScrollSizePaintingState>(settings.brushes, data, display);
    }

    FSMStatePtr ColorChoice() const {
        return make_shared<ColorSelectPaintingState>(settings.palettes, data, data, display);
    }

    // Calls back through the settings, not through a trigger of this graph, so leaving this way
    // does not pass through ConfirmAndExitState.
    FSMStatePtr ExitButton() const {
        return make_shared<ExitInteractionPaintingState>(display, settings.onExit);
    }

    // The confirm delegate marks the trigger made in Create, and that moves the outer machine on
    // from the sitting.
    FSMStatePtr ConfirmButton() const {
        return make_shared<ConfirmInteractionPaintingState>(display, data, data, confirm);
    }

    // Dereferences mappedBrushes, so the settings must hold one before Create is called; all three
    // modes use this state.
    FSMStatePtr Pose() const {
        return make_shared<PosingCharacterPaintingState>(data, data, data, *settings.mappedBrushes);
    }

    FSMStatePtr Blur() const {
        return make_shared<DoBlurredBackgroundRenderingState>(config.blurIterations, config.blurCooldown,
                                                              config.blurShader);
    }
};

void EaselRunnerConfig::Describe(TypeBuilder<EaselRunnerConfig>& type) {
    type.Base<PaintingRunnerConfig>();
    type.Field("paintingName", &EaselRunnerConfig::paintingName);
    // Required because BrushChoice, which is part of each mode, dereferences it for its Id.
    Authoring::RequireNotNullOrEmpty(type.Field("toolsSubInventory", &EaselRunnerConfig::toolsSubInventory));
    type.Field("takeItemOnConfirmExit", &EaselRunnerConfig::takeItemOnConfirmExit);
    type.Field("confirmFlairMode", &EaselRunnerConfig::confirmFlairMode);
    type.Field("blurShader", &EaselRunnerConfig::blurShader).Required();
    type.Field("blurIterations", &EaselRunnerConfig::blurIterations);
    type.Field("blurCooldown", &EaselRunnerConfig::blurCooldown);
}

std::unique_ptr<PaintingRunner> EaselRunnerConfig::Create(const PaintingRunnerSettings& settings) const {
    // The display and the data come first because the states built below take references to them.
    auto display = CreateDisplay();
    auto data = std::make_unique<UIPaintingData>();
    // Shared by two sides: its marker goes into Parts for the confirm button, and the transition
    // below watches it.
    const auto confirmed = make_shared<TriggerTransition>();
    const ConfirmAndExitState::Options ending{paintingName, confirmFlairMode, takeItemOnConfirmExit};

    auto builder = FSMMachine::Build();
    const auto sitting =
        builder.AddState(CreateSitting({*this, settings, *data, *display, confirmed->Marker()}));
    const auto finish = builder.AddState<ConfirmAndExitState>(*data, *display, ending, settings.onConfirm);
    // The only transition of the outer machine, so there is no way back from finishing to the
    // sitting.
    builder.AddTransition(confirmed, sitting, finish);

    // Moving the pointers leaves the data and the display where they are, so the references that
    // the states hold stay valid for as long as the runner keeps both.
    return std::make_unique<PaintingRunner>(FinishRestarting(builder), std::move(data), std::move(display));
}

void ScreenSpacePaintingRunnerConfig::Describe(TypeBuilder<ScreenSpacePaintingRunnerConfig>& type) {
    type.Base<EaselRunnerConfig>();
    type.Field("paletteSubInventory", &ScreenSpacePaintingRunnerConfig::paletteSubInventory);
    type.Field("pinchTutorialQuest", &ScreenSpacePaintingRunnerConfig::pinchTutorialQuest);
    type.Field("finishedState", &ScreenSpacePaintingRunnerConfig::finishedState);
    type.Field("moneyItem", &ScreenSpacePaintingRunnerConfig::moneyItem);
}

// Everything but the work itself runs for the whole sitting, so the exit and confirm buttons, the
// music and the blur stay active while the player swaps canvases or picks a brush. Without a
// moneyItem, UpdateMoneyPaintingState gets a default ItemId.
FSMStatePtr ScreenSpacePaintingRunnerConfig::CreateSitting(const Parts& parts) const {
    UIPaintingData& data = parts.data;
    IPaintingDisplayAdapter& display = parts.display;
    const PaintQuest pinchQuest{IdOf(pinchTutorialQuest), IdOf(finishedState)};

    return make_shared<CompositeFSMState>(std::vector<FSMStatePtr>{
        parts.Initialize(),
        CreateWork(parts),
        parts.Screen(),
        parts.Assign(),
        parts.ExitButton(),
        parts.ConfirmButton(),
        make_shared<PaintingMusicState>(data, parts.settings.musicConfig),
        parts.Pose(),
        parts.Cursor(),
        parts.Blur(),
        make_shared<PinchGuidePaintingState>(display, pinchQuest),
        make_shared<NotifyViewedBrushesState>(data, display, toolsSubInventory->Id()),
        make_shared<NotifyViewedPalettesState>(data, display, IdOf(paletteSubInventory)),
        make_shared<UpdateMoneyPaintingState>(data, display, moneyItem ? moneyItem->Reference() : ItemId()),
    });
}

// The player paints, or picks a canvas, or picks a brush. Leaving the first of these stores the painting.
FSMStatePtr ScreenSpacePaintingRunnerConfig::CreateWork(const Parts& parts) const {
    UIPaintingData& data = parts.data;
    IPaintingDisplayAdapter& display = parts.display;
    const auto swapperOpened = make_shared<TriggerTransition>();
    const auto swapperClosed = make_shared<TriggerTransition>();
    // Added once for each runner, since Create makes the display and calls this method a single
    // time.
    display.onCanvasSwapperOpened.Add(swapperOpened->Marker());

    auto builder = FSMMachine::Build();
    // One object used twice: as part of painting and as a state of its own below. With the panel
    // open it is all that remains of the work, so drawing, resizing and rotating stop while the
    // choice of brush goes on.
    const FSMStatePtr pickingBrush = parts.BrushChoice();
    const auto painting = builder.AddState(make_shared<CompositeFSMState>(std::vector<FSMStatePtr>{
        parts.Drawing(),
        pickingBrush,
        parts.SizeChoice(),
        parts.ColorChoice(),
        make_shared<TrashCanvasPaintingState>(display, display, data),
        make_shared<UnviewedCanvasState>(display, data),
        parts.Rotate(),
    }));
    // Closing the swapper marks swapperClosed, which leads back to painting. This state has no
    // transition to pickingBrush.
    const auto swapping = builder.AddState<CanvasSwappingPaintingState>(display, display, data, paintingName,
                                                                        swapperClosed->Marker());
    builder.AddState(pickingBrush);

    // Captures the adapter itself, not the local name for it, so the condition can still be asked
    // after this method has returned.
    const auto isPanelOpen = [&display] { return display.IsBrushSelectionPanelOpen(); };
    // A closed panel is not enough: the interact input must be released as well. If the panel
    // closes while the input is held, the machine stays in pickingBrush until the release, so the
    // press that closed the panel does not go on as a stroke. The input is looked up afresh at
    // each check.
    const auto isPanelLeft = [=] { return !isPanelOpen() && !Inject::Get<IPaintingInput>()->IsInteract(); };
    builder.AddTransition(swapperOpened, painting, swapping);
    builder.AddTransition(swapperClosed, swapping, painting);
    builder.AddTransition(isPanelOpen, painting, pickingBrush);
    builder.AddTransition(isPanelLeft, pickingBrush, painting);
    return FinishAsState(builder);
}

// All three are required because CreateTasks and the tutorial's sitting dereference them.
void LessonRunnerConfig::Describe(TypeBuilder<LessonRunnerConfig>& type) {
    type.Base<EaselRunnerConfig>();
    Authoring::RequireNotNullOrEmpty(type.Field("changeColorQuest", &LessonRunnerConfig::changeColorQuest));
    Authoring::RequireNotNullOrEmpty(type.Field("changeSizeQuest", &LessonRunnerConfig::changeSizeQuest));
    Authoring::RequireNotNullOrEmpty(
        type.Field("finishedQuestState", &LessonRunnerConfig::finishedQuestState));
}

// Both tasks share one finished state and differ only in their quest. They run side by side, so
// the player can do them in either order.
FSMStatePtr LessonRunnerConfig::CreateTasks(const Parts& parts) const {
    const QuestState finished = finishedQuestState->State();
    return ComposeStates(
        make_shared<BrushColorQuestState>(parts.data, PaintQuest{changeColorQuest->Id(), finished}),
        make_shared<BrushSizeQuestState>(parts.data, PaintQuest{changeSizeQuest->Id(), finished}));
}

// The confirm button is inside the nested lesson machine instead of the outer list, which is how
// it is kept back until the tasks are done. No exit button is added. The other states run beside
// the lesson from the start, as the player needs the tools to do the tasks.
FSMStatePtr TutorialPaintingRunnerConfig::CreateSitting(const Parts& parts) const {
    const PaintQuest color{changeColorQuest->Id(), finishedQuestState->State()};
    const PaintQuest size{changeSizeQuest->Id(), finishedQuestState->State()};

    auto lesson = FSMMachine::Build();
    const auto learning = lesson.AddState(CreateTasks(parts));
    const auto learnt = lesson.AddState(parts.ConfirmButton());
    // The quests are captured by value because the locals are gone when the condition is checked.
    // With the colour task finished and the size task not, it is false and the confirm button
    // stays out; once both are finished, the tasks are left and the button's state is entered.
    lesson.AddTransition([color, size] { return color.IsFinished() && size.IsFinished(); }, learning, learnt);

    return ComposeStates(parts.Initialize(), FinishAsState(lesson), parts.Screen(), parts.Assign(),
                         parts.Drawing(), parts.BrushChoice(), parts.ColorChoice(), parts.SizeChoice(),
                         parts.Rotate(), parts.Pose(), parts.Cursor(), parts.Blur());
}

// Needs no nested machine, because the tasks hold nothing back: the confirm and exit buttons stand
// beside them in one list and run from the start.
FSMStatePtr IntroIslandPaintingRunnerConfig::CreateSitting(const Parts& parts) const {
    return ComposeStates(parts.Initialize(), CreateTasks(parts), parts.ConfirmButton(), parts.SizeChoice(),
                         parts.ExitButton(), parts.Rotate(), parts.Screen(), parts.Assign(), parts.Drawing(),
                         parts.BrushChoice(), parts.ColorChoice(), parts.Pose(), parts.Cursor(),
                         parts.Blur());
}

} // namespace Marovane::Easel
