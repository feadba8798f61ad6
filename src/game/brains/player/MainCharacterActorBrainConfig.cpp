/*
 * Describes the player brain's settings to the type system and builds the brain from them. Create
 * works in a fixed order: it makes the message table, constructs the brain around it, and only
 * then sets the enabled state.
 */
#include "game/brains/player/MainCharacterActorBrainConfig.h"

#include "engine/graphics/effects/ParticleSystem.h"
#include "game/brains/player/MainCharacterActorBrain.h"
#include "game/menus/vroid/VRoidFSMDisplayConfig.h"
#include "game/venue/settings/SettingsPages.h"

namespace Marovane::Brains {

void MainCharacterActorBrainConfig::OverflowSettings::Describe(TypeBuilder<OverflowSettings>& type) {
    type.Field("stashActor", &OverflowSettings::stashActor).Required();
    type.Field("transferMode", &OverflowSettings::transferMode);
    type.Field("overflowInventory", &OverflowSettings::overflowInventory);
}

void MainCharacterActorBrainConfig::Describe(TypeBuilder<MainCharacterActorBrainConfig>& type) {
    using Config = MainCharacterActorBrainConfig;
    // Optional: without it CreateCamera falls back to a NullCameraController.
    type.Field("camera", &Config::camera);
    type.Field("clickParticle", &Config::clickParticle);
    // Required because Create dereferences it without a check.
    type.Field("resolverConfig", &Config::resolverConfig).Required();
    type.Field("settingsDisplayConfig", &Config::settingsDisplayConfig);
    type.Field("vRoidFSMDisplayConfig", &Config::vRoidFSMDisplayConfig);

    type.Field("currency", &Config::currency);
    type.Field("easel", &Config::easel);
    type.Field("table", &Config::table);
    type.Field("autoFoldRegion", &Config::autoFoldRegion);
    type.Field("disallowPlacementRegion", &Config::disallowPlacementRegion);
    type.Field("overflowSettings", &Config::overflowSettings);

    // Left unset, it makes IsIntroOver true from the start.
    type.Field("introHouseOpenedId", &Config::introHouseOpenedId);
    type.Field("hasViewedEaselQuestId", &Config::hasViewedEaselQuestId);
    type.Field("hasViewedTableQuestId", &Config::hasViewedTableQuestId);
    type.Field("notFinishedState", &Config::notFinishedState);
    // Used twice by the brain: as the completed state among the traversal ids and as the state
    // that ends the intro.
    type.Field("finishedState", &Config::finishedState);

    type.Field("touchHintBeepRadius", &Config::touchHintBeepRadius);
    type.Field("touchHintBeepDuration", &Config::touchHintBeepDuration).Range(0.1f, 60.0f);
    type.Field("fadeHintRange", &Config::fadeHintRange);
    type.Field("fadeCurve", &Config::fadeCurve);
}

std::unique_ptr<Actors::IActorBrain> MainCharacterActorBrainConfig::Create(
    IActor& actor, ICoroutineHost& host, const Actors::ActorModules& modules,
    Actors::ResolvingComponents messageResolvingComponents, bool enabled) const {
    auto table = resolverConfig->CreateResolver(actor, host, messageResolvingComponents);
    // The brain keeps a reference to this config, so the config has to outlive it.
    auto brain = std::make_unique<MainCharacterActorBrain>(*this, actor, modules, std::move(table));
    // Needed even when enabled is true, as the constructor builds the machine without enabling it.
    brain->SetEnabled(enabled);
    return brain;
}

} // namespace Marovane::Brains
