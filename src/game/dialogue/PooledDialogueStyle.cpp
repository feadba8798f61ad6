/*
 * Lends windows to owners and moves them between three lists: taken, fading and free. Take first
 * frees the windows that have become inactive, then returns the owner's present window, a free one
 * or a new one. Release moves a window to the fading list, where it stays until some later Take
 * finds it inactive.
 */
#include "game/dialogue/PooledDialogueStyle.h"

#include "game/dialogue/DialogueInstanceBases.h"

namespace Marovane::Dialogue {

// Wraps a window so that its Release also tells the pool. The pool owns these wrappers, so they
// refer back by a handle, which avoids a cycle of ownership and lets a window outlive its pool.
class PooledDialogueStyle::ReleasableDialogueInstance final : public DialogueInstanceDecorator {
public:
    ReleasableDialogueInstance(Window window, PooledDialogueStyle& pool)
        : DialogueInstanceDecorator(std::move(window)), sourcePool(&pool) {}

    ActorId Owner() const override { return currentOwner; }

    void OnOwnerChange(ActorId owner) override {
        currentOwner = owner;
        DialogueInstanceDecorator::OnOwnerChange(owner);
    }

    void Release() override {
        if (sourcePool)
            sourcePool->Return(*this);
        DialogueInstanceDecorator::Release();
    }

private:
    Handle<PooledDialogueStyle> sourcePool;
    ActorId currentOwner;
};

std::shared_ptr<IDialogueInstance> PooledDialogueStyle::Take(ActorId owner) {
    FreeFadedWindows();

    // Only a change of owner is announced: a second Take by the same owner gets the same window
    // and skips this step.
    if (!takenInstances.contains(owner))
        takenInstances.emplace(owner, FreeOrNewWindow()).first->second->OnOwnerChange(owner);

    const Window window = takenInstances.at(owner);
    window->Take();
    return window;
}

void PooledDialogueStyle::FreeFadedWindows() {
    // The exchange empties the member first, so windows that are still active can be pushed back
    // into it during the loop.
    for (Window& window : std::exchange(fadingInstances, {}))
        (window->IsActive() ? fadingInstances : freeInstances).push_back(std::move(window));
}

PooledDialogueStyle::Window PooledDialogueStyle::FreeOrNewWindow() {
    if (freeInstances.empty())
        return std::make_shared<ReleasableDialogueInstance>(factory.createInstance(), *this);

    Window window = std::move(freeInstances.back());
    freeInstances.pop_back();
    return window;
}

void PooledDialogueStyle::Return(const IDialogueInstance& window) {
    const auto taken = takenInstances.find(window.Owner());
    // Ignores a repeated Release, and one from a holder whose owner has since been given another
    // window.
    if (taken == takenInstances.end() || taken->second.get() != &window)
        return;

    fadingInstances.push_back(std::move(taken->second));
    takenInstances.erase(taken);
}

} // namespace Marovane::Dialogue
