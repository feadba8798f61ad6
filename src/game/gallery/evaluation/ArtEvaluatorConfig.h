#pragma once

#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/items/PaintingData.h"
#include "game/gallery/evaluation/Verdicts.h"

namespace Marovane::Galleries {

struct CanvasPriceModifier {
    Ref<ItemEntryBase> itemEntry;
    float priceFactor = 1.0f;

    static void Describe(TypeBuilder<CanvasPriceModifier>& type);
};

/// Who likes what, and what they pay. Where a list names anything twice, the first entry holds.
class ArtEvaluatorConfig final : public Asset {
public:
    std::vector<Ref<ActorArtPreferences>> actorArtPreferences;
    std::vector<Ref<QuestArtPreferences>> questArtPreferences;
    std::vector<CanvasPriceModifier> canvasPriceModifiers;

    Curve timeToPrice = Curve::Linear(0.0f, 10.0f, 300.0f, 300.0f); ///< Over seconds at the easel.
    Curve fameMultiplier = Curve::Constant(1.0f);                   ///< Over fame, from 0 to 1.

    int maxReviewsPerActorAndRevision = 3; ///< Likes, or dislikes, after which an actor has seen enough.
    float priceGainPerBid = 0.05f;
    float priceLossPerRejection = 0.05f;
    float standardsDropPerDislike = 0.02f;
    float maxPriceGain = 1.5f;
    float priceJitter = 0.05f;
    float viewCooldown = 3.0f; ///< Seconds before an actor looks at the same painting again.

    static void Describe(TypeBuilder<ArtEvaluatorConfig>& type);

    // Null for one that has none.
    const ActorArtPreferences* PreferencesOf(ActorId actor) const;
    const QuestArtPreferences* PreferencesOf(QuestId quest) const;

    /// The painting's own, or else that of the canvas it was made on, or 1.
    float CanvasFactor(const PaintingData& painting) const;
};

} // namespace Marovane::Galleries
