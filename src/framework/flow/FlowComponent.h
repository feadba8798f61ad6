#pragma once

#include "engine/scene/GameObject.h"
#include "framework/flow/FlowObject.h"

namespace Tolvex::Flow {

class InstantitatableCanvasBase;

/// The field that a binding is tied to. In data: `money`, or `"slots[]"` for a list item's own element.
/// Without a name it is unbound: it reads as the default value and ignores what is written.
struct SerializedFlowField {
    std::string fullPath;
    bool isArray = false;

    bool IsBound() const { return !fullPath.empty(); }
    void Read(const DataNode& node, DataReader& reader);
};

/// Changed is both bits: whoever wants OnChanged gets the other two calls as well.
enum class FlowUpdateFlags { None = 0, Init = 1, Update = 2, Changed = 3, All = 3 };

enum class GroupAllocationMode {
    PreAllocated,         ///< A list item that stands in the template, with its index.
    DynamicallyAllocated, ///< Item 0 of a list, which the canvas copies for each further element.
};

/// The base of the bindings, which show fields of their screen's data and write the player's actions back.
///
/// Its bound fields are those of type SerializedFlowField, or lists of them, that its Describe names. That
/// must begin with `type.Base<FlowComponent>()`. Whoever overrides OnEnable or OnDisable calls the base's.
class FlowComponent : public Component {
public:
    /// A list item is switched off while its lists have no element at its index.
    bool IsGroup() const { return isGroup; }
    int GroupIndex() const { return groupIndex; }
    GroupAllocationMode AllocationMode() const { return allocationMode; }

    virtual FlowUpdateFlags UpdateFlags() const { return FlowUpdateFlags::All; }
    std::span<const RichFieldRef> Fields();

    /// Copies its object as the list item of that index. No other binding in the copy gets the index.
    FlowComponent& Duplicate(int indexToAssign) const;

    /// After the widgets, so that those of its screen are created and enabled by the time of OnInit.
    int Order() const override { return ExecutionOrder::standard + 100; }

    static void Describe(TypeBuilder<FlowComponent>& type);

protected:
    /// Each time it is enabled, so guard what must happen once. It has to show the whole present state: what
    /// changed while the screen was hidden raises no OnChanged.
    virtual void OnInit() { OnChanged(); }

    /// In each update of the canvas in which a bound field has changed.
    virtual void OnChanged() {}

    /// In each update of the canvas.
    virtual void OnFlowUpdate() {}

    /// A copy of the field, or of a list item's element.
    template<class T>
    T GetData(const SerializedFlowField& field) const {
        static_assert(!SharedFlowValue<T>, "Use GetShared.");
        if (!field.IsBound())
            return T{};
        if (ReadsElement(field))
            return GetFlowObject().GetFieldData<T>(field.fullPath, groupIndex);
        return GetFlowObject().GetFieldData<T>(field.fullPath);
    }

    /// The screen's own trigger, event, cell or whole list. Null when unbound.
    template<class T>
    T* GetShared(const SerializedFlowField& field) const {
        return field.IsBound() ? &GetFlowObject().GetFieldData<T>(field.fullPath) : nullptr;
    }

    /// A field of any type, as a label would show it.
    FormatArgument GetText(const SerializedFlowField& field) const;

    /// Whether a `Trigger<>` is set in this update.
    bool IsSet(const SerializedFlowField& trigger) const;

    /// Writes a flag, a number or a record back.
    template<class T>
    void EmitData(const SerializedFlowField& field, T value) const {
        if (!field.IsBound())
            return;

        if (field.isArray)
            GetFlowObject().EmitData(field.fullPath, groupIndex, std::move(value));
        else
            GetFlowObject().EmitData(field.fullPath, std::move(value));
    }

    /// Tells the owner of an action, through an Event or an EventQueue with exactly these arguments.
    template<class... Args>
    void Raise(const SerializedFlowField& event, Args... arguments) const {
        if (!event.IsBound())
            return;

        if constexpr (sizeof...(Args) <= 1) {
            if (auto* queue = GetFlowObject().FieldAs<EventQueue<Args...>>(event.fullPath))
                return queue->Trigger(arguments...);
        }
        GetShared<Event<Args...>>(event)->Raise(arguments...);
    }

    /// The canvas above it. Outside one it is never called.
    InstantitatableCanvasBase* Manager() const;

    /// Throws outside a canvas.
    FlowObject& GetFlowObject() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class InstantitatableCanvasBase;

    bool ReadsElement(const SerializedFlowField& field) const { return field.isArray && isGroup; }
    void AddField(const SerializedFlowField& field);

    bool isGroup = false;
    GroupAllocationMode allocationMode = GroupAllocationMode::PreAllocated;
    int groupIndex = 0;

    std::optional<std::vector<RichFieldRef>> boundFields;
    mutable Handle<InstantitatableCanvasBase> manager;
};

} // namespace Tolvex::Flow
