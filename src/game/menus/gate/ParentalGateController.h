#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Marovane::Menus {

class ParentalGateCanvas;

/// A small puzzle that stands between a child and something meant for adults.
class ParentalGateController final : public Component {
public:
    using Callback = std::function<void()>;

    static void Describe(TypeBuilder<ParentalGateController>& type);

    /// Shows a new gate, which calls exactly one of the three and then destroys itself. Any may be empty.
    /// A gate that cannot be shown has failed.
    static void RunParentalGate(Callback onSuccess, Callback onFailure, Callback onCancel);

private:
    Handle<ParentalGateCanvas> canvasController;
};

} // namespace Marovane::Menus
