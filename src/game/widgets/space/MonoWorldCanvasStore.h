/*
 * Keeps a map from actor id to canvas houser and offers it through injection as IWorldCanvasStore.
 */
#pragma once

#include "game/contracts/easel/IWorldCanvasStore.h"
#include "game/core/injection/InjectBehaviour.h"

namespace Marovane::UI {

/// Knows which actor holds which canvas that stands in the world.
class MonoWorldCanvasStore final : public InjectBehaviour, public IWorldCanvasStore {
public:
    IWorldCanvasHouser* TryGetHouser(ActorId actor) override {
        const auto found = housers.find(actor);
        return found == housers.end() ? nullptr : found->second.Get();
    }

    void RegisterHouser(IWorldCanvasHouser& houser) override {
        // Registering the same houser twice throws too. An entry whose handle gives null does not
        // count and is overwritten.
        if (TryGetHouser(houser.Id()))
            throw std::logic_error("An actor can hold only one canvas in the world.");
        housers[houser.Id()] = &houser;
    }

    // Erases by id, whichever houser is stored; an unknown id does nothing.
    void DeregisterHouser(IWorldCanvasHouser& houser) override { housers.erase(houser.Id()); }

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IWorldCanvasStore>(this); }

    std::unordered_map<ActorId, Handle<IWorldCanvasHouser>> housers;
};

} // namespace Marovane::UI
