#pragma once

#include "engine/input/actions/BindingRegistry.h"
#include "engine/input/actions/InputBinding.h"

namespace Engine {

class InputSystem;

/// A binding with the controls that it stands for on the devices present.
struct ResolvedBinding {
    /// One thing that can drive the action: a control, or the composite as a whole.
    struct Source {
        const InputControl* control = nullptr; ///< Null for the composite.
        InputValue value;                      ///< As last read, after the processor.
    };

    explicit ResolvedBinding(InputBinding binding) : binding(std::move(binding)) {}

    /// Finds the controls anew; sources that remain keep their values. A binding whose device is absent has
    /// none. One that names something unregistered has none either, and says so in the log.
    void Resolve(InputSystem& system, const BindingFilter& filter);

    bool HasChanged(const Source& source) const;
    InputValue Read(const Source& source);

    InputBinding binding;
    std::vector<Source> sources;
    std::unique_ptr<IInputInteraction> interaction;
    bool isInteractionStarted = false;

private:
    void CreateBehaviours(const BindingRegistry& registry);

    std::vector<CompositePart> parts;
    std::unique_ptr<IBindingComposite> composite;
    std::unique_ptr<IInputProcessor> processor;
};

} // namespace Engine
