/*
 * Lets the painter put another canvas from the inventory on the easel. Entering lists the
 * canvases, and each update refreshes which of them are loading and whether the choice can be
 * confirmed. Confirming signs the painting on the easel, exchanges the two items between painter
 * and easel, and leaves through onExit. The exchange goes step by step, and a step that finds no
 * room gives the chosen canvas back to the painter.
 */
#include "game/easel/states/CanvasSwappingPaintingState.h"

#include "engine/base/Text.h"
#include "game/contracts/gallery/IArtworkAnalyser.h"
#include "game/items/actors/ActorInventory.h"
#include "game/painting/PaintMaterialCache.h"
#include "game/painting/input/PlaybackPaintInputQueue.h"

namespace Marovane::Easel {

using namespace Items::ActorInventory;
using Painting::PaintMaterialCache;

namespace {

// Replays the recorded input up to the first pressed one; a brush that only moved above the canvas
// leaves no stroke.
bool HoldsStroke(const PaintStreamBytes& stream) {
    Painting::MemoryStreamInputStreamReader reader(stream);
    for (Painting::PlaybackPaintInputQueue inputs(reader); inputs.HasCurrent(); inputs.ConsumeCurrent()) {
        if (inputs.Current().isPressed)
            return true;
    }

    return false;
}

// A template has nothing of its own to load, so a blank canvas can be confirmed at once.
bool IsLoading(const PaintingData& painting) {
    return !painting.IsTemplateOnly() && !painting.IsPaintable();
}

/// False, changing nothing, when the painter has no room.
bool HandBack(PaintingData painting, const IEaselPainterContext& actors) {
    const bool isModified = CanvasSwappingUtil::IsUserModified(painting);
    // GiveItems returns what found no room, so the easel is touched only after the painter has the
    // item. An untouched painting goes back as its template, and the painter has a plain blank
    // canvas again.
    if (GiveItems(actors.Author(), isModified ? painting.Reference() : painting.Template(), 1) > 0)
        return false;

    if (isModified) {
        painting = Inject::Get<IItemDatabase>()->GetPaintingData(painting.Reference());
        painting.SetIsAuthored(true);
        painting.ApplyChanges();
        Inject::Get<IArtworkAnalyser>()->GenerateAnalysis(painting.Reference());
    }

    TakeItems(actors.Easel(), painting.Reference(), 1);
    return true;
}

} // namespace

// A loaded painting is asked through its material; for one still loading the recorded input
// answers, so that nobody waits for the load.
bool CanvasSwappingUtil::IsUserModified(const PaintingData& painting) {
    if (painting.IsAuthored() || !painting.Name().Value().empty() || !StampsOf(painting.stampData).empty())
        return true;

    // The stamps are known only once the painting has been loaded.
    return painting.IsPaintable() ? painting.Material()->IsModified() : HoldsStroke(painting.inputStream);
}

void CanvasSwappingUtil::SetCanvas(UIPaintingData& data, ItemId canvas) {
    const InjectReference<IItemDatabase> itemDatabase;

    // First, since that may make the room for what comes off the easel.
    if (TakeItems(data.Author(), canvas, 1) == 0)
        return;

    if (data.Canvas() && !HandBack(itemDatabase->GetPaintingData(data.CanvasItemId()), data)) {
        GiveItems(data.Author(), canvas, 1);
        return;
    }
    // Only after HandBack has succeeded, so that a refused exchange leaves the old canvas up.
    data.DestroyCanvas();

    const bool isBlank = itemDatabase->GetPaintingData(canvas).IsTemplateOnly();
    const ItemId painting = isBlank ? itemDatabase->GeneratePainting(canvas) : canvas;
    // The easel gets the painting made from a blank, but a refund gives back the blank itself. The
    // old canvas is already gone by then, so none is set.
    if (GiveItems(data.Easel(), painting, 1) > 0)
        GiveItems(data.Author(), canvas, 1);
    else
        data.SetCanvas(itemDatabase->SpawnPainting(painting, CacheTier::Full));
}

CanvasSwappingPaintingState::CanvasSwappingPaintingState(ICanvasSwapperDisplay& display,
                                                         INameDisplay& nameDisplay, UIPaintingData& data,
                                                         Stringable defaultName, Delegate<void()> onExit)
    : display(display),
      nameDisplay(nameDisplay),
      data(data),
      defaultName(std::move(defaultName)),
      onExit(std::move(onExit)) {}

void CanvasSwappingPaintingState::Enter() {
    display.SetNonTemplateCountMax(0, 0);
    display.SetCanvasOptions(ListCanvases());
    display.SetSelectedCanvasOption(0);
    display.ShowCanvasSwapper();

    display.onCanvasOptionConfirm.Add(this, &CanvasSwappingPaintingState::Swap);
    // Added under this state as well, so that RemoveAllOf in Exit takes the lambda off too.
    display.onCanvasOptionCancel.Add(this, [this] { onExit(); });
}

void CanvasSwappingPaintingState::Update(float) {
    for (UI::InventoryItemUIData& option : display.EditCanvasOptions())
        option.isLoading = IsLoading(itemDatabase->GetPaintingData(option.itemStack.reference));

    const UI::InventoryItemUIData* selected = SelectedOption();
    display.SetIsCanvasSwapperConfirmInteractable(selected && !selected->isLoading);
}

void CanvasSwappingPaintingState::Exit() {
    display.onCanvasOptionConfirm.RemoveAllOf(*this);
    display.onCanvasOptionCancel.RemoveAllOf(*this);
    display.HideCanvasSwapper();

    for (const UI::InventoryItemUIData& option : display.EditCanvasOptions())
        unviewedCanvasTracker->AddToViewed(option.itemStack.reference);
}

std::vector<UI::InventoryItemUIData> CanvasSwappingPaintingState::ListCanvases() const {
    std::vector<UI::InventoryItemUIData> options;
    for (const ItemStack stack : IterateItems(data.Author())) {
        const std::optional painting = itemDatabase->TryGetPaintingData(stack.reference);
        if (!painting)
            continue;

        const bool isNamed = !Trim(painting->Name().Value()).empty();
        options.push_back({.name = isNamed ? painting->Name() : defaultName, .itemStack = stack});
        if (IsLoading(*painting))
            PaintMaterialCache::ReprioritizePendingMaterial(stack.reference,
                                                            PaintMaterialCache::PriorityCritical);
    }

    // False sorts before true, so paintings come before blanks, each group by id: painting 7,
    // blank 3 and painting 5 are listed as 5, 7, 3.
    std::ranges::stable_sort(options, {}, [&](const UI::InventoryItemUIData& option) {
        const ItemId item = option.itemStack.reference;
        return std::pair(itemDatabase->GetPaintingData(item).IsTemplateOnly(), item);
    });
    return options;
}

const UI::InventoryItemUIData* CanvasSwappingPaintingState::SelectedOption() const {
    const auto options = display.EditCanvasOptions();
    // A negative index becomes a huge one here, so the single check below turns it away, as it
    // does for an empty list.
    const auto index = static_cast<std::size_t>(display.SelectedCanvasOption());
    return index < options.size() ? &options[index] : nullptr;
}

void CanvasSwappingPaintingState::Swap() {
    // Before the clock restarts, since signing reads it, and before SetCanvas, since the name
    // marks the painting as modified: a blank that was only given a name then goes back as a
    // painting, not as its template.
    SignPaintingOnEasel();
    data.RestartClock();

    const UI::InventoryItemUIData* selected = SelectedOption();
    if (!selected)
        return;

    CanvasSwappingUtil::SetCanvas(data, selected->itemStack.reference);
    if (data.Canvas())
        nameDisplay.SetCurrentName(itemDatabase->GetPaintingData(data.CanvasItemId()).Name().Value());

    onExit();
}

void CanvasSwappingPaintingState::SignPaintingOnEasel() {
    if (!data.Canvas())
        return;

    PaintingData painting = itemDatabase->GetPaintingData(data.CanvasItemId());
    const std::string& name = nameDisplay.CurrentName();
    if (name.empty() && !CanvasSwappingUtil::IsUserModified(painting))
        return;

    painting.timeSpent += data.TimeOnClock();
    // A name of spaces alone gets past the check above and becomes the default name; any other is
    // kept as typed, with its outer spaces.
    painting.SetName(ConstString(Trim(name).empty() ? defaultName.Value() : name));
    painting.ApplyChanges();
    unviewedCanvasTracker->AddToViewed(painting.Reference());
}

} // namespace Marovane::Easel
