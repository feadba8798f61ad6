#pragma once

#include "framework/flow/FlowComponent.h"
#include "framework/flow/MutableList.h"

#include <set>

namespace Tolvex::Flow {

/// The component on the root of a screen's template. It holds the screen's data and, once a frame, calls the
/// bindings below it whose fields have changed, and gives each list as many items as it has elements.
///
/// A binding that names a wrong field is reported once, and the rest of the screen works. Any callback may
/// switch bindings on or off, or hide or dispose the screen.
class InstantitatableCanvasBase : public Component {
public:
    /// For a screen that hides after a delay: the seconds that its closing animation gets.
    float disableDelay = 0.0f;

    Event<> onDestroy;

    FlowObject& GetFlowObject() const { return *flowObject.data; }
    const std::shared_ptr<FlowObject>& SharedFlowObject() const { return flowObject.data; }

    void RegisterFlowComponent(FlowComponent& component);
    void UnRegisterFlowComponent(FlowComponent& component);

    /// Sizes the lists and calls the bindings now. For a binding that has just switched parts of the screen
    /// on.
    void ForceReprocessGroups();

    static void Describe(TypeBuilder<InstantitatableCanvasBase>& type);

protected:
    explicit InstantitatableCanvasBase(std::shared_ptr<FlowObject> data) : flowObject(std::move(data)) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { onDestroy.Raise(); }
    void OnUpdate() override;

private:
    /// Lets the template author the data's start values.
    struct AuthoredData {
        explicit AuthoredData(std::shared_ptr<FlowObject> data) : data(std::move(data)) {}

        void Read(const DataNode& node, DataReader& reader) { data->Read(node, reader); }
        void CopyFrom(const AuthoredData& original, const CloneMap& clones) {
            data->CopyFrom(*original.data, clones);
        }

        std::shared_ptr<FlowObject> data;
    };

    struct ListTemplate {
        Handle<FlowComponent> item;
        int count = 1; ///< The index of its next copy.

        bool operator==(const ListTemplate& other) const { return item == other.item; }
    };

    void RequireLists(FlowComponent& item) const;
    std::optional<int> SmallestGroupCount(FlowComponent& component) const;
    bool Fits(FlowComponent& component) const;
    void Park(FlowComponent& component);
    void UnparkItems();
    void CloneItems();
    void CallBack(FlowComponent& component);

    /// False when the action met a wrong field or index.
    template<class Action>
    bool Filter(const FlowComponent& component, Action action);
    void Report(const FlowComponent& component, const std::exception& error);

    AuthoredData flowObject;
    std::vector<Handle<FlowComponent>> serializedComponents; ///< Switched on at the start, if authored off.

    MutableList<Handle<FlowComponent>> flowComponents;
    MutableList<Handle<FlowComponent>> disabledGroupComponents; ///< Parked: their elements do not exist.
    MutableList<ListTemplate> templateComponents;
    bool hasUncountedTemplate = false;
    std::set<std::string> reportedErrors;
};

/// `class PauseCanvas final : public InstantiatableCanvas<PauseObjectData> {};`
template<std::derived_from<FlowObject> TFlowObject>
class InstantiatableCanvas : public InstantitatableCanvasBase {
public:
    using DataType = TFlowObject;

    InstantiatableCanvas() : InstantitatableCanvasBase(std::make_shared<TFlowObject>()) {}

    TFlowObject& Data() const { return static_cast<TFlowObject&>(GetFlowObject()); }
};

} // namespace Tolvex::Flow
