/*
 * Holds the references and tuning values from which a player's brain is built, and builds it
 * through Create. Create is const and returns a unique_ptr, so the call leaves the config's own
 * members as they are and the caller owns the brain it gets. Only the hint settings have defaults
 * written here; the references have to be filled in from outside.
 */
#pragma once

#include "engine/base/Curve.h"
#include "game/actors/brain/ResolverConfig.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/menus/MenuModes.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/contracts/view/ICameraController.h"
#include "game/contracts/world/RegionId.h"

namespace Engine {
class ParticleSystem;
}

namespace Marovane::VenueFlow {
struct SettingsDisplayConfig;
}

namespace Marovane::Menus {
struct VRoidFSMDisplayConfig;
}

namespace Marovane::Brains {

/// Makes the player's brain. Every reference but `resolverConfig` may be left out, and its feature with it.
class MainCharacterActorBrainConfig final : public Actors::ActorBrainConfig {
public:
    // Ties one stash actor to the transfer mode and sub-inventory that go with it. The config
    // holds a list of these, so there may be none or several.
    struct OverflowSettings {
        Ref<ActorDefinition> stashActor;
        Ref<InventoryTransferModeDefinition> transferMode;
        Ref<SubInventoryDefinition> overflowInventory;

        static void Describe(TypeBuilder<OverflowSettings>& type);
    };

    Ref<CameraControllerConfig> camera;
    Handle<ParticleSystem> clickParticle;
    Ref<Actors::ResolverConfig> resolverConfig;
    Ref<VenueFlow::SettingsDisplayConfig> settingsDisplayConfig;
    Ref<Menus::VRoidFSMDisplayConfig> vRoidFSMDisplayConfig;

    Ref<ItemEntryBase> currency;
    Ref<ItemEntryBase> easel;
    Ref<ItemEntryBase> table;
    Ref<RegionEntry> autoFoldRegion;
    Ref<RegionEntry> disallowPlacementRegion;
    std::vector<OverflowSettings> overflowSettings;

    Ref<QuestIdDefinition> introHouseOpenedId; ///< The player has no control until this is finished.
    Ref<QuestIdDefinition> hasViewedEaselQuestId;
    Ref<QuestIdDefinition> hasViewedTableQuestId;
    Ref<QuestStateConfig> notFinishedState;
    Ref<QuestStateConfig> finishedState;

    // This default and the two after it match those in PlayerControlledActorState::Config: 4, 4
    // and 3.
    float touchHintBeepRadius = 4.0f;
    float touchHintBeepDuration = 4.0f;
    float fadeHintRange = 3.0f;
    // A straight line from (0, 0) to (1, 1): an input of 0.25 gives 0.25, so the default leaves
    // the fade linear.
    Curve fadeCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    static void Describe(TypeBuilder<MainCharacterActorBrainConfig>& type);

    std::unique_ptr<Actors::IActorBrain> Create(IActor& actor, ICoroutineHost& host,
                                                const Actors::ActorModules& modules,
                                                Actors::ResolvingComponents messageResolvingComponents,
                                                bool enabled) const override;
};

} // namespace Marovane::Brains
