#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Marovane::UI {

/// Beside a control over a column of rows that a page fills as it turns, as a settings page's tabs: a push down
/// selects the control of the first row that has one, the one of it nearest this control, however far off to
/// the side that row's controls lie. Give the control itself an explicit navigation without a `down`, or its own
/// would go on past the rows to whatever lies level with it beneath them.
class LeadsDownInto final : public Component, public IMoveHandler {
public:
    Handle<GameObject> rows;

    void OnMove(AxisEventData& event) override;

    static void Describe(TypeBuilder<LeadsDownInto>& type);

private:
    /// The controls of the first row in which the keys can select one, each under the same parent.
    std::vector<Selectable*> FirstRowsControls() const;
};

} // namespace Marovane::UI
