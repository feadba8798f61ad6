#pragma once

#include "engine/base/Event.h"
#include "game/core/IdentityAsset.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

class IActor;

struct PaintingModeId : Identifier<PaintingModeId> {
    using Identifier::Identifier;
};

class PaintingModeDefinition : public IdentityAsset<PaintingModeId> {};

/// Runs one sitting at an easel.
class IEaselPaintingRunner {
public:
    virtual ~IEaselPaintingRunner() = default;

    /// Raised once for each Begin: with true when the player confirmed the painting and takes it along.
    Event<bool> onFinish;

    /// Returns at once; the painting then runs frame by frame.
    virtual void Begin(IActor& author, IActor& easel, PaintingModeId mode) = 0;
};

class DefaultEaselPaintingRunner : public IEaselPaintingRunner {
public:
    void Begin(IActor&, IActor&, PaintingModeId) override {}
};

class EaselPaintingRunnerAlias final : public StatefulAlias<IEaselPaintingRunner, DefaultEaselPaintingRunner,
                                                            &IEaselPaintingRunner::onFinish> {
public:
    void Begin(IActor& author, IActor& easel, PaintingModeId mode) override {
        Instance().Begin(author, easel, mode);
    }
};

} // namespace Marovane
