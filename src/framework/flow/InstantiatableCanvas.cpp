/*
 * Keeps the bindings of one screen in step with its data. Registering puts a binding into the
 * active list or, when its group index has no element, parks it with its object switched off. A
 * frame then either calls the active bindings or, after a list changed size, first wakes parked
 * items, clones missing ones and parks surplus ones. Callbacks may come back into these methods
 * during a walk, so entries are only marked as removed until OnUpdate has finished walking.
 */
#include "framework/flow/InstantiatableCanvas.h"

namespace Tolvex::Flow {
namespace {

// True only when all the asked bits are set, so a combination of flags needs each of them.
bool Wants(const FlowComponent& component, FlowUpdateFlags calls) {
    const int bits = static_cast<int>(calls);
    return (static_cast<int>(component.UpdateFlags()) & bits) == bits;
}

bool AnyDirty(FlowComponent& component, const FieldRefSet& dirty) {
    return !dirty.IsEmpty() && std::ranges::any_of(component.Fields(), [&](const RichFieldRef& field) {
        return dirty.Contains(field.fieldRef);
    });
}

bool IsListTemplate(const FlowComponent& component) {
    return component.IsGroup() && component.AllocationMode() == GroupAllocationMode::DynamicallyAllocated;
}

} // namespace

void InstantitatableCanvasBase::Describe(TypeBuilder<InstantitatableCanvasBase>& type) {
    type.Field("flowObject", &InstantitatableCanvasBase::flowObject);
    type.Field("serializedComponents", &InstantitatableCanvasBase::serializedComponents);
    type.Field("disableDelay", &InstantitatableCanvasBase::disableDelay);
}

template<class Action>
bool InstantitatableCanvasBase::Filter(const FlowComponent& component, Action action) {
    // Only these two exception types count as a mistake in a binding; any other passes on to the
    // caller.
    try {
        action();
        return true;
    } catch (const std::invalid_argument& error) {
        Report(component, error);
    } catch (const std::out_of_range& error) {
        Report(component, error);
    }
    return false;
}

void InstantitatableCanvasBase::Report(const FlowComponent& component, const std::exception& error) {
    // Keyed by the message alone, so two bindings that fail with the same text give one report per
    // canvas.
    if (!reportedErrors.insert(error.what()).second)
        return;

    Log::Error("{} (the {} of '{}', in {})", error.what(), TypeId::OfObject(component).Name(),
               component.Owner().FullPath(), TypeId::OfObject(*this).Name());
    Log::Info("Likely you need to recompile the canvas");
}

void InstantitatableCanvasBase::OnCreate() {
    for (const Handle<FlowComponent>& component : serializedComponents) {
        if (component)
            component->Owner().SetActive(true);
    }
}

void InstantitatableCanvasBase::OnEnable() {
    // The bindings are enabled next, and show the present state in OnInit.
    GetFlowObject().CheckMarkDirty();
    // Cleared after the check, so that what it marked is not delivered again by the first
    // OnUpdate.
    GetFlowObject().Changes().Clear();
}

void InstantitatableCanvasBase::OnDisable() {
    // When only this component is switched off and its object stays active, the parked items stay
    // parked.
    if (Owner().IsActiveInHierarchy())
        return;

    // So that they wake with the rest when the screen is next shown, and are judged afresh.
    for (auto parked = disabledGroupComponents.GetIterator(); parked.MoveNext();) {
        // Marking leaves the entry in place, so Current can still read it afterwards.
        parked.RemoveCurrent();
        if (const Handle<FlowComponent> item = parked.Current())
            item->Owner().SetActive(true);
    }
}

void InstantitatableCanvasBase::OnUpdate() {
    FlowObject& data = GetFlowObject();
    data.CheckMarkDirty();

    // The flag covers a template that has just registered: its list must be counted even if no
    // size has changed.
    if (hasUncountedTemplate || !data.Changes().groupCountDirty.IsEmpty()) {
        ForceReprocessGroups();
    } else {
        for (auto active = flowComponents.GetIterator(); active.MoveNext();)
            CallBack(*active.Current());
    }

    // Entries may be dropped only now that the walk is over, since erasing would shift the
    // positions that iterators hold.
    flowComponents.Cleanup();
    disabledGroupComponents.Cleanup();
    templateComponents.Cleanup();
    // CallBack reads these changes, so they go after the last binding was called.
    data.Changes().Clear();
    data.ResetTriggers();
}

void InstantitatableCanvasBase::RegisterFlowComponent(FlowComponent& component) {
    // The result is ignored: a binding that fails here is reported but still registers.
    Filter(component, [&] {
        for (const RichFieldRef& field : component.Fields())
            GetFlowObject().RequireField(field.fieldRef.sourceKey);
    });

    // This also reads the group counts inside the filter, so a list field that throws ends the
    // registration here and does not reach Fits, which is called unfiltered.
    if (component.IsGroup() && !Filter(component, [&] { RequireLists(component); }))
        return;

    if (IsListTemplate(component)) {
        // Entries compare by item alone. A template that registers again therefore keeps its
        // count, and its existing copies are not made twice.
        if (!templateComponents.Contains({&component}))
            templateComponents.Add({&component});
        hasUncountedTemplate = true;
    }

    disabledGroupComponents.Remove(&component);
    if (!Fits(component)) {
        Park(component);
        return;
    }

    // Listed before OnInit runs, so a binding whose OnInit fails is reported and remains
    // registered.
    flowComponents.Add(&component);
    if (Wants(component, FlowUpdateFlags::Init))
        Filter(component, [&] { component.OnInit(); });
}

void InstantitatableCanvasBase::UnRegisterFlowComponent(FlowComponent& component) {
    flowComponents.Remove(&component);
}

// Waking comes before cloning, so old copies are used again. If a list of 3 shrank to 1, items 1
// and 2 are parked; when it grows to 5, they wake and only 3 and 4 are cloned.
void InstantitatableCanvasBase::ForceReprocessGroups() {
    UnparkItems();
    CloneItems();

    for (auto active = flowComponents.GetIterator(); active.MoveNext();) {
        FlowComponent& component = *active.Current();
        if (Fits(component))
            CallBack(component);
        else
            Park(component);
    }
}

void InstantitatableCanvasBase::RequireLists(FlowComponent& item) const {
    // This tests for the absence of a list, not for an empty one: a list without elements yields
    // an optional holding 0 and passes.
    if (!SmallestGroupCount(item) && IsListTemplate(item))
        throw std::invalid_argument("The first item of a list must bind an element, such as \"slots[]\"");
}

// With several lists the shortest decides: counts of 5 and 3 give 3. Without an array field the
// result is empty.
std::optional<int> InstantitatableCanvasBase::SmallestGroupCount(FlowComponent& component) const {
    std::optional<int> smallest;
    for (const RichFieldRef& field : component.Fields()) {
        if (field.isArray) {
            const int count = GetFlowObject().GroupCount(field.fieldRef);
            smallest = std::min(count, smallest.value_or(count));
        }
    }
    return smallest;
}

bool InstantitatableCanvasBase::Fits(FlowComponent& component) const {
    if (!component.IsGroup())
        return true;

    const std::optional<int> count = SmallestGroupCount(component);
    // For 3 elements the indices 0 to 2 fit and 3 does not. A group that binds no list fits at any
    // index.
    return !count || component.GroupIndex() < *count;
}

void InstantitatableCanvasBase::Park(FlowComponent& component) {
    disabledGroupComponents.Add(&component);
    component.Owner().SetActive(false);
}

void InstantitatableCanvasBase::UnparkItems() {
    for (auto parked = disabledGroupComponents.GetIterator(); parked.MoveNext();) {
        const Handle<FlowComponent> item = parked.Current();
        // An item that no longer exists falls through, so that its entry is marked as removed too.
        if (item && !Fits(*item))
            continue;

        // Enabling it makes it register again.
        parked.RemoveCurrent();
        if (item)
            item->Owner().SetActive(true);
    }
}

// Copies each active template up to its shortest list: from a count of 1 and 3 elements it makes
// items 1 and 2 and ends at 3. The count is not lowered when a list shrinks, because the surplus
// copies still exist. An empty optional compares as false, so a template without a list is not
// copied.
void InstantitatableCanvasBase::CloneItems() {
    // Reset before the walk, so that a template registered by a new copy can set it again for the
    // next update.
    hasUncountedTemplate = false;
    for (auto templates = templateComponents.GetIterator(); templates.MoveNext();) {
        const Handle<FlowComponent> item = templates.Current().item;

        // A copy's OnInit may come back here or hide the list, so all is read anew for each copy.
        while (item && item->IsActiveAndEnabled() && templates.Current().count < SmallestGroupCount(*item)) {
            const int index = templates.Current().count;
            // Stored before the copy is made; otherwise a nested call from its OnInit would make
            // the same index again.
            templates.Overwrite({item, index + 1});
            item->Duplicate(index);
        }
    }
}

void InstantitatableCanvasBase::CallBack(FlowComponent& component) {
    if (Wants(component, FlowUpdateFlags::Changed) && AnyDirty(component, GetFlowObject().Changes().dirty))
        Filter(component, [&] { component.OnChanged(); });

    // OnChanged may have switched the component off, so its activity is tested only now.
    if (Wants(component, FlowUpdateFlags::Update) && component.IsActiveAndEnabled())
        Filter(component, [&] { component.OnFlowUpdate(); });
}

} // namespace Tolvex::Flow
