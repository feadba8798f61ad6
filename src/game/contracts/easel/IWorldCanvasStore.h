#pragma once

#include "game/contracts/actors/ActorId.h"
#include "game/core/IReferable.h"
#include "game/core/injection/Alias.h"
#include "game/core/injection/Registrations.h"

namespace Marovane {

class ICanvas;

/// An actor that holds a canvas which can be painted where it stands.
class IWorldCanvasHouser : public virtual IReferable {
public:
    virtual ActorId Id() const = 0;

    /// Null while it holds none.
    virtual ICanvas* Canvas() const = 0;
};

class IWorldCanvasStore {
public:
    virtual ~IWorldCanvasStore() = default;

    /// Null when the actor has none.
    virtual IWorldCanvasHouser* TryGetHouser(ActorId actor) = 0;

    virtual void RegisterHouser(IWorldCanvasHouser& houser) = 0;
    virtual void DeregisterHouser(IWorldCanvasHouser& houser) = 0;
};

class DefaultWorldCanvasStore : public IWorldCanvasStore {
public:
    IWorldCanvasHouser* TryGetHouser(ActorId) override { return nullptr; }
    void RegisterHouser(IWorldCanvasHouser&) override {}
    void DeregisterHouser(IWorldCanvasHouser&) override {}
};

/// Carries the housers over to each new provider. One that registered twice is carried twice.
class WorldCanvasStoreAlias final : public StatefulAlias<IWorldCanvasStore, DefaultWorldCanvasStore> {
public:
    IWorldCanvasHouser* TryGetHouser(ActorId actor) override { return Instance().TryGetHouser(actor); }
    void RegisterHouser(IWorldCanvasHouser& houser) override;
    void DeregisterHouser(IWorldCanvasHouser& houser) override;

private:
    void OnInstanceChanged(IWorldCanvasStore* oldInstance, IWorldCanvasStore* newInstance) override;

    Registrations<IWorldCanvasHouser> housers;
};

} // namespace Marovane
