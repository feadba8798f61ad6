/*
 * Hands out poster materials by style, through a waitable because the material need not be ready
 * when Request returns.
 */
#pragma once

#include "game/core/IdentityAsset.h"
#include "game/core/injection/Alias.h"
#include "game/core/messaging/Waitable.h"

namespace Engine {
class Material;
} // namespace Engine

namespace Marovane {

struct PosterStyleId : Identifier<PosterStyleId> {
    using Identifier::Identifier;
};

class PosterStyle : public IdentityAsset<PosterStyleId> {};

using PosterMaterial = std::shared_ptr<Material>;

/// Renders posters of the player's paintings. Every Request is paired with a Release.
class IPosterGenerator {
public:
    virtual ~IPosterGenerator() = default;

    virtual WaitablePtr<PosterMaterial> Request(PosterStyleId style) = 0;
    // Takes only the style, so it cannot tell which of several requests for that style it ends.
    virtual void Release(PosterStyleId style) = 0;
};

class DefaultPosterGenerator : public IPosterGenerator {
public:
    WaitablePtr<PosterMaterial> Request(PosterStyleId) override {
        // Cancelled rather than left pending, since nothing here would ever complete it.
        return Waitable<PosterMaterial>::Cancelled();
    }
    void Release(PosterStyleId) override {}
};

using PosterGeneratorAlias = ForwardingAlias<IPosterGenerator, DefaultPosterGenerator>;

} // namespace Marovane
