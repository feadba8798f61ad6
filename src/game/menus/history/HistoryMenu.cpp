/*
 * Runs the art book as two nested state machines. The outer one shows the screen until the shared
 * close signal fires, then finishes the waitable. The inner one swaps between a list of the
 * player's paintings and a replay of the chosen one. The states don't call each other: the list
 * writes the chosen item into the shared state data and sets a signal, and the transition on that
 * signal brings up the preview, which reads the item as it enters.
 */
#include "game/menus/history/HistoryMenu.h"

#include "game/contracts/items/IItemDatabase.h"
#include "game/core/fsm/StockStates.h"
#include "game/menus/ItemLists.h"
#include "game/menus/history/ShowHistoryPreviewFSMState.h"

namespace Marovane::Menus {
namespace {

// The catalog also holds items without painting data, so the lookup is tested before its flags are
// read.
ItemList ListOwnPaintings() {
    const auto itemDatabase = Inject::Get<IItemDatabase>();

    ItemList list;
    for (const ItemId item : itemDatabase->IterateCatalog()) {
        const auto painting = itemDatabase->TryGetPaintingData(item);
        if (painting && painting->IsAuthored() && !painting->IsDiscarded() && !painting->HideInHistoryView())
            list.push_back({.name = painting->Name(), .itemStack = ItemStack(item)});
    }

    return list;
}

class ShowHistoryItemsFSMState final : public MenuState {
public:
    explicit ShowHistoryItemsFSMState(HistoryStateData& book) : book(book), screen(book.ui.Data()) {}

    void Enter() override {
        screen.artBookIsShowing = true;
        screen.newCanvasOptions = ListOwnPaintings();

        screen.onClose.Add(this, [this] { book.onClose->Set(); });
        screen.onConfirmPreview.Add(this, [this] { OpenSelected(); });
        // These signals belong to the shared data and outlast this state, so each visit starts by
        // clearing them. One left set could end the visit at once.
        book.onOpenPreview->Clear();
        book.onClose->Clear();
    }

    void Exit() override {
        screen.artBookIsShowing = false;
        screen.onClose.RemoveAllOf(*this);
        screen.onConfirmPreview.RemoveAllOf(*this);
    }

private:
    void OpenSelected() {
        const int index = screen.selectedCanvas.index;
        // The index comes from the screen and may point at nothing, as when the list is empty.
        // Then no signal is set and the list stays.
        if (!HasIndex(screen.newCanvasOptions, index))
            return;

        book.selectedToPreview = screen.newCanvasOptions[index].itemStack.reference;
        book.onOpenPreview->Set();
    }

    HistoryStateData& book;
    UI::ArtBookObjectData& screen;
};

FSMMachinePtr BuildViews(HistoryStateData& book) {
    auto builder = FSMMachine::Build();
    const auto list = builder.AddState<ShowHistoryItemsFSMState>(book);
    const auto preview = builder.AddState<ShowHistoryPreviewFSMState>(book);
    builder.AddTransition(book.onOpenPreview, list, preview);
    builder.AddTransition(book.onClosePreview, preview, list);

    return FinishMachine(builder, book.mode.debugMode);
}

} // namespace

void HistoryMenuMode::Describe(TypeBuilder<HistoryMenuMode>& type) {
    type.Base<HistoryMenuModeDefinition>();
    type.Field("brushConfigs", &HistoryMenuMode::brushConfigs).Required();
    type.Field("playbackDuration", &HistoryMenuMode::playbackDuration).Range(0.1f, 3600.0f);
    type.Field("minPlaybackSpeed", &HistoryMenuMode::minPlaybackSpeed).Range(0.1f, 1000.0f);
    type.Field("maxStamps", &HistoryMenuMode::maxStamps).Range(1, 65536);
    type.Field("isDoneWhenCancelled", &HistoryMenuMode::isDoneWhenCancelled);
    type.Field("debugMode", &HistoryMenuMode::debugMode);
}

// The states built here keep references to stateData, which in turn holds the mode and the screen
// by reference, so both must outlive the runner.
HistoryMenuRunner::HistoryMenuRunner(const HistoryMenuMode& mode, UI::ArtBookUI& ui,
                                     PreviewRenderer& previewRenderer)
    : MenuRunner(mode.isDoneWhenCancelled), stateData{mode, ui, &previewRenderer} {
    auto builder = FSMMachine::Build();
    const auto showScreen = std::make_shared<ActionState>(
        [this, &ui] {
            feedFold.emplace(ui.GetCanvas().Owner());
            ui.Show();
        },
        [this, &ui] {
            ui.Hide();
            feedFold.reset();
        });
    const auto open = builder.AddState(
        ComposeStates(showScreen, std::make_shared<SubstateFSMState>(BuildViews(stateData))));
    const auto finish = builder.AddState<ActionState>([this] { waitable->Finish(); });
    // Only the list listens for the screen's close event, so this transition is triggered from the
    // list and not from the preview.
    builder.AddTransition(stateData.onClose, open, finish);

    fsm = FinishMachine(builder, mode.debugMode);
}

WaitablePtr<> HistoryMenuRunner::Start() {
    CancelOpening();
    return Open();
}

} // namespace Marovane::Menus
