/*
 * Wraps a SceneLevels as a streamable part of the world, and an asset that creates such parts from
 * a list of levels. Between Load and Unload the object is subscribed to LODSelector, whose level
 * it passes on to the scene. State answers at once from a member, while IsWorking asks the scene
 * itself.
 */
#pragma once

#include "game/core/lod/LODSelector.h"
#include "game/core/lod/SceneLevels.h"
#include "game/venue/streaming/IStreamable.h"

namespace Marovane::VenueFlow {

/// An additive scene that follows the level of detail for as long as it is loaded.
class LODSceneStreamable final : public IStreamable, public ILODObject {
public:
    explicit LODSceneStreamable(SceneLevels::List levels)
        : scene(std::make_shared<SceneLevels>(std::move(levels))) {}

    bool IsWorking() const override { return scene->IsWorking(); }
    StreamableState State() const override { return state; }

    void Load() override {
        state = StreamableState::Load;
        LODSelector::Subscribe(*this);
        // Applies the current level right away, without waiting for the next change of level.
        SetLevel(LODSelector::Level());
    }

    void Unload() override {
        state = StreamableState::Unload;
        // Unsubscribing comes before the level drops to -1, since a level change arriving
        // afterwards would bring the scene back.
        LODSelector::Unsubscribe(*this);
        SetLevel(-1);
    }

    void SetMain(bool main) override { scene->SetMain(main); }
    void SetLevel(int level) override { scene->SetLevel(level); }

private:
    std::shared_ptr<SceneLevels> scene;
    StreamableState state = StreamableState::Unload;
};

struct LODSceneStreamAction final : EnvironmentStreamAction {
    SceneLevels::List phoneSceneLodLevels;

    static void Describe(TypeBuilder<LODSceneStreamAction>& type) {
        type.Field("phoneSceneLodLevels", &LODSceneStreamAction::phoneSceneLodLevels);
    }

    std::unique_ptr<IStreamable> Create() const override {
        // The list is copied, so each streamable owns its levels and this asset can create more.
        return std::make_unique<LODSceneStreamable>(phoneSceneLodLevels);
    }
};

} // namespace Marovane::VenueFlow
