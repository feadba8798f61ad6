#pragma once

#include "game/contracts/gallery/IArtEvaluator.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/quests/IFameTracker.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/core/timing/Stopwatch.h"
#include "game/gallery/evaluation/ActorEvaluationCache.h"
#include "game/gallery/evaluation/ArtEvaluatorConfig.h"

namespace Marovane::Galleries {

/// Turns a painting's measures into somebody's verdict and bid. Who has seen what is not saved.
class MonoArtEvaluator final : public InjectBehaviour, public IArtEvaluator {
public:
    Ref<ArtEvaluatorConfig> config;

    static void Describe(TypeBuilder<MonoArtEvaluator>& type);

    bool IsActorInterestedInEvaluating(ActorId actor, ItemId item) override;

    /// Counts as a viewing, and as a like or a dislike unless it fails.
    ArtEvaluationResult Evaluate(ActorId actor, ItemId item) override;
    QuestArtEvaluationResult Evaluate(QuestId quest, ItemId item) override;

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IArtEvaluator>(this); }

    /// Null, with the reason logged, unless there are both a taste and an analysis.
    const IArtAnalysis* AnalysisFor(const std::string& judge, bool hasPreferences, ItemId item);
    float BasePrice(ActorId actor, const PaintingData& painting, const IArtAnalysis& analysis);
    float DemandFactor(const ActorEvaluationCache::Reviews& reviews) const;

    InjectReference<IArtworkAnalyser> artAnalyser;
    InjectReference<IFameTracker> fameTracker;
    InjectReference<IItemDatabase> itemDatabase;
    ActorEvaluationCache evaluationCache;
    std::map<std::pair<ActorId, ItemId>, Stopwatch> cooldowns;
};

} // namespace Marovane::Galleries
