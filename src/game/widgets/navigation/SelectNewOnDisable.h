#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Marovane::UI {

class UIStateBroadcaster;

/// Hands the selection on when its control is switched off while selected, so that a gamepad or the keys
/// are never left with nothing chosen: to the first of `prioritization` that yields a control, or to
/// `specific` when `useSpecific` is on.
class SelectNewOnDisable final : public Component {
public:
    /// "up", "left", "right", "down": where the control's navigation leads; "previousChild", "nextChild": the
    /// siblings that it had when it was last selected, while they are active.
    std::vector<std::string> prioritization{"up", "left", "right", "down", "previousChild", "nextChild"};
    bool useSpecific = false;
    Handle<Selectable> specific;

    static void Describe(TypeBuilder<SelectNewOnDisable>& type);

    /// The control that would take over now; none when nothing qualifies.
    Selectable* ChooseSuccessor() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// From the broadcaster when there is one, else from the event system.
    bool IsSelectedNow() const;
    void RecordNeighbours();
    Selectable* Yield(std::string_view keyword) const;

    Handle<Selectable> thisSelectable;
    Handle<UIStateBroadcaster> broadcaster;
    bool selected = false;
    Handle<GameObject> previousChild;
    Handle<GameObject> nextChild;
};

} // namespace Marovane::UI
