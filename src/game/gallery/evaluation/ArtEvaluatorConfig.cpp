/*
 * Registers the evaluator's tunable fields and answers its lookups with linear searches that
 * return the first match, or a neutral result (null, or a factor of 1) when there is none.
 */
#include "game/gallery/evaluation/ArtEvaluatorConfig.h"

namespace Marovane::Galleries {

void CanvasPriceModifier::Describe(TypeBuilder<CanvasPriceModifier>& type) {
    type.Field("itemEntry", &CanvasPriceModifier::itemEntry);
    type.Field("priceFactor", &CanvasPriceModifier::priceFactor);
}

void ArtEvaluatorConfig::Describe(TypeBuilder<ArtEvaluatorConfig>& type) {
    using Self = ArtEvaluatorConfig;
    type.Field("actorArtPreferences", &Self::actorArtPreferences);
    type.Field("questArtPreferences", &Self::questArtPreferences);
    type.Field("canvasPriceModifiers", &Self::canvasPriceModifiers);
    type.Field("timeToPrice", &Self::timeToPrice);
    type.Field("fameMultiplier", &Self::fameMultiplier);
    type.Field("maxReviewsPerActorAndRevision", &Self::maxReviewsPerActorAndRevision);
    type.Field("priceGainPerBid", &Self::priceGainPerBid);
    type.Field("priceLossPerRejection", &Self::priceLossPerRejection);
    type.Field("standardsDropPerDislike", &Self::standardsDropPerDislike);
    type.Field("maxPriceGain", &Self::maxPriceGain);
    type.Field("priceJitter", &Self::priceJitter);
    type.Field("viewCooldown", &Self::viewCooldown);
}

const ActorArtPreferences* ArtEvaluatorConfig::PreferencesOf(ActorId actor) const {
    for (const auto& preferences : actorArtPreferences) {
        // An entry with no actor set reports the invalid id, so without the validity check an
        // invalid argument would match that entry.
        if (preferences && actor.IsValid() && preferences->Actor() == actor)
            return preferences.get();
    }
    return nullptr;
}

const QuestArtPreferences* ArtEvaluatorConfig::PreferencesOf(QuestId quest) const {
    for (const auto& preferences : questArtPreferences) {
        if (preferences && quest.IsValid() && preferences->Quest() == quest)
            return preferences.get();
    }
    return nullptr;
}

float ArtEvaluatorConfig::CanvasFactor(const PaintingData& painting) const {
    // The item loop is the outer one so that an entry for the painting itself beats one for its
    // canvas, wherever they stand in the list. With the canvas listed first at 1.2 and the
    // painting second at 2.0, the result is 2.0; with the loops swapped it would be 1.2.
    for (const ItemId item : {painting.Reference(), painting.Template()}) {
        for (const CanvasPriceModifier& modifier : canvasPriceModifiers) {
            if (modifier.itemEntry && modifier.itemEntry->Reference() == item)
                return modifier.priceFactor;
        }
    }
    return 1.0f;
}

} // namespace Marovane::Galleries
