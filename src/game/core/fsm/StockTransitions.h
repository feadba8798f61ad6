#pragma once

#include "game/core/fsm/IFSMTransition.h"

#include <functional>
#include <vector>

namespace Marovane {

/// Passes while a predicate holds. Without a predicate it never passes.
class LambdaFSMTransition final : public IFSMTransition {
public:
    explicit LambdaFSMTransition(std::function<bool()> transitionCondition = {});

    bool ShouldTransition() override;

private:
    std::function<bool()> transitionCondition;
};

/// Passes while another transition does not. It forwards neither PassThrough nor Destroy.
class InvertTransition final : public IFSMTransition {
public:
    explicit InvertTransition(FSMTransitionPtr transition);

    bool ShouldTransition() override;

private:
    FSMTransitionPtr transition;
};

FSMTransitionPtr Invert(FSMTransitionPtr transition);

/// Asks all of its members every time, so that those which clear themselves are cleared together.
class CombinedTransition : public IFSMTransition {
public:
    explicit CombinedTransition(std::vector<FSMTransitionPtr> transitions);

    void PassThrough() override;

protected:
    std::size_t CountPassing() const;

    std::vector<FSMTransitionPtr> transitions;
};

class AllPassesTransition final : public CombinedTransition {
public:
    using CombinedTransition::CombinedTransition;

    bool ShouldTransition() override { return CountPassing() == transitions.size(); }
};

class AnyPassesTransition final : public CombinedTransition {
public:
    using CombinedTransition::CombinedTransition;

    bool ShouldTransition() override { return CountPassing() > 0; }
};

class AlwaysTransition final : public IFSMTransition {
public:
    bool ShouldTransition() override { return true; }
};

/// A one-shot between two states: once set, it waits until it is taken or cleared.
class TriggerableTransition final : public IFSMTransition {
public:
    void Set() { shouldDoTransition = true; }
    void Clear() { shouldDoTransition = false; }

    bool ShouldTransition() override { return shouldDoTransition; }
    void PassThrough() override { Clear(); }

private:
    bool shouldDoTransition = false;
};

} // namespace Marovane
