/*
 * Wraps a callable as a state that runs it on every entry; it must not be empty, since calling an
 * empty std::function throws.
 */
#pragma once

#include "game/core/fsm/IFSMState.h"

#include <functional>

namespace Marovane::Galleries {

/// Does one thing as it is entered.
class ActionState final : public IFSMState {
public:
    ActionState(std::string name, std::function<void()> action)
        : name(std::move(name)), action(std::move(action)) {}

    void Enter() override { action(); }
    std::string ToString() const override { return name; }

private:
    std::string name;
    std::function<void()> action;
};

} // namespace Marovane::Galleries
