/*
 * Enters the gallery module's types in the registry it is given, one call for each type. The types
 * fall into three blocks: artwork analysis and posters, then evaluation and preferences, then
 * visits, idle points and the gallery components. Each type is passed only as a template argument,
 * so forgetting one still compiles and has to be caught by reading the list.
 */
#include "game/gallery/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/gallery/MonoPopupGallery.h"
#include "game/gallery/MonoStudioGallery.h"
#include "game/gallery/analysis/BrushContribution.h"
#include "game/gallery/analysis/ColorComplexity.h"
#include "game/gallery/analysis/MonoArtworkAnalyser.h"
#include "game/gallery/analysis/PaletteAdherence.h"
#include "game/gallery/analysis/Roughness.h"
#include "game/gallery/evaluation/MonoArtEvaluator.h"
#include "game/gallery/evaluation/PreferenceKinds.h"
#include "game/gallery/posters/PosterGenerators.h"
#include "game/gallery/spots/IdlePoints.h"

namespace Marovane::Galleries {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<ArtAnalysisConfig>();
    registry.Add<MonoPosterGenerator>();
    registry.Add<PosterGeneration>();
    registry.Add<PosterGroup>();
    registry.Add<PosterTarget>();
    registry.Add<PosterVariant>();
    // The analysers and the buckets they are configured with follow the poster types, in
    // alphabetical order.
    registry.Add<BrushBucket>();
    registry.Add<BrushContributionAnalyserConfig>();
    registry.Add<ColorComplexityAnalyserConfig>();
    registry.Add<ExampleAnalyserConfig>();
    registry.Add<MonoArtworkAnalyser>();
    registry.Add<PaletteAdherenceAnalyserConfig>();
    registry.Add<PaletteBucket>();
    registry.Add<RoughnessAnalyserConfig>();

    // A new kind of preference needs its own line here, even if it resembles one that is already
    // listed.
    registry.Add<ActorArtPreferences>();
    registry.Add<ArtEvaluatorConfig>();
    registry.Add<ArtPreferences>();
    registry.Add<BrushBucketPreference>();
    registry.Add<BrushPreference>();
    registry.Add<ColorComplexityPreference>();
    registry.Add<ExternalArtPreference>();
    registry.Add<IsPaintingPreference>();
    registry.Add<MonoArtEvaluator>();
    registry.Add<PaletteAdherencePreference>();
    registry.Add<PaletteEvennessPreference>();
    registry.Add<QuestArtPreferences>();
    registry.Add<RoughnessPreference>();
    registry.Add<TimeSpentPreference>();

    // Both sorts of idle point are needed, since the studio gallery polls the fixed ones and the
    // popup gallery its own.
    registry.Add<FixedGalleryIdlePoint>();
    registry.Add<GalleryFSMConfig>();
    registry.Add<GallerySlotAccessTokenConfig>();
    registry.Add<GalleryVisitationTokenConfig>();
    registry.Add<IdlePointAreaComponent>();
    registry.Add<IdlePointReferencedActorAreaComponent>();
    // Both galleries require a GalleryFSMConfig among their fields, which is registered in this
    // same block.
    registry.Add<MonoPopupGallery>();
    registry.Add<MonoStudioGallery>();
    registry.Add<PopupGalleryIdlePoint>();
    registry.Add<RequireActorInRegionActiveConfig>();
    registry.Add<RequireQuestInStateActiveConfig>();
}

} // namespace Marovane::Galleries
