/*
 * Answers a downward move by handing the selection to a control in a column of rows. The rows are
 * searched anew at each press, so controls that were added, hidden or disabled since the last one
 * are taken into account.
 */
#include "game/widgets/navigation/LeadsDownInto.h"

#include "engine/ui/RectTransform.h"

namespace Marovane::UI {

namespace {

bool CanTake(const Selectable& control) {
    return control.IsActiveAndEnabled() && control.IsInteractable() &&
           control.navigation.mode != NavigationMode::None;
}

Vec3 CenterOf(const GameObject& object) {
    const RectTransform* rect = RectTransform::Of(&object);
    // The rectangle's middle is used because it differs from the object's position when the
    // rectangle is not centred on its origin.
    return rect ? rect->TransformPoint({rect->LocalRect().Center(), 0.0f}) : object.GetTransform().Position();
}

} // namespace

void LeadsDownInto::Describe(TypeBuilder<LeadsDownInto>& type) {
    type.Field("rows", &LeadsDownInto::rows);
}

void LeadsDownInto::OnMove(AxisEventData& event) {
    if (event.moveDir != MoveDirection::Down || !IsActiveAndEnabled())
        return;

    Selectable* nearest = nullptr;
    float nearestDistance = 0.0f;
    const Vec3 from = CenterOf(Owner());
    for (Selectable* control : FirstRowsControls()) {
        const float distance = LengthSquared(CenterOf(control->Owner()) - from);
        // Squared lengths order as lengths do, so no root is needed. The first control is taken
        // whatever its distance, and a tie keeps the earlier one: of 9, 4 and 4 the second wins.
        if (!nearest || distance < nearestDistance) {
            nearest = control;
            nearestDistance = distance;
        }
    }
    if (nearest)
        nearest->Select();
}

std::vector<Selectable*> LeadsDownInto::FirstRowsControls() const {
    if (!rows)
        return {};

    for (GameObject* row : rows->Children()) {
        std::vector<Selectable*> controls = row->GetComponentsInChildren<Selectable>();
        // Filtered before the test for emptiness, so that a row whose controls are all disabled is
        // passed over for the next.
        std::erase_if(controls, [](const Selectable* control) { return !CanTake(*control); });
        if (controls.empty())
            continue;

        // A swapper's two arrows, say, and not a control that some part of the row holds further in.
        const GameObject* parent = controls.front()->Owner().Parent();
        // The front control matches its own parent, so the list cannot become empty here.
        std::erase_if(controls,
                      [&](const Selectable* control) { return control->Owner().Parent() != parent; });
        return controls;
    }
    return {};
}

} // namespace Marovane::UI
