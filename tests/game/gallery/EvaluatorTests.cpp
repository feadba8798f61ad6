/*
 * Checks how an evaluator turns the measures of a painting into a score, spoken lines, a price and
 * a lasting interest. The fixture registers its own analyser, so a test picks a score simply by
 * writing a roughness. Judge goes through the injected evaluator, which remembers earlier
 * judgements, so the order of calls within a test matters. Run loads a list of preferences and
 * evaluates it directly, without that memory.
 */
#include "game/core/injection/InjectObject.h"
#include "game/gallery/RegisterTypes.h"
#include "game/gallery/analysis/AnalysisMetrics.h"
#include "game/gallery/evaluation/MonoArtEvaluator.h"
#include "support/ItemsTest.h"

namespace Marovane::Galleries {
namespace {

using Lines = std::vector<FeedbackId>;

// These ids come back as bare numbers in the YAML, such as {id: 2} for blame, so the two have to
// change together.
constexpr FeedbackId praise{1};
constexpr FeedbackId blame{2};
constexpr FeedbackId pity{3};
constexpr FeedbackId perfection{4};

/// Answers whatever measures the test has written.
class GivenMeasures final : public InjectObject, public DefaultArtworkAnalyser {
public:
    GivenMeasures() : InjectObject(true) { DefineAs<IArtworkAnalyser>(this); }

    // Hands out a pointer to the field itself, so a measure written later is seen without
    // registering anything again. An id other than the one in the field gets null, which stands
    // for a painting that was not analysed.
    const IArtAnalysis* TryObtainAnalysis(ItemId id) override {
        return id == analysis.itemId ? &analysis : nullptr;
    }

    ArtAnalysis analysis;
};

class Evaluator : public Items::ItemsTest {
protected:
    static constexpr ActorId Other{5};

    Evaluator() {
        RegisterTypes(Types());
        Types().Add<QuestIdDefinition>();
        // The painting has already been generated here, since members are initialised before the
        // constructor body runs.
        measures.analysis.itemId = painting;
        measures.analysis.metrics.timeSpent = 150.0f;

        // Without jitter the prices can be compared with fixed numbers. The merge key gives actor
        // 5 the whole taste of actor 4 under another id, and the quest shares the same list by
        // alias. Actor 6 has neither lines nor preferences, for the failing case.
        SpawnYaml(R"(
components:
  - !MonoArtEvaluator
    config:
      priceJitter: 0
      canvasPriceModifiers: [{itemEntry: items/Canvases/Round, priceFactor: 2}]
      actorArtPreferences:
        - &taste
          actor: {id: 4}
          pityLine: {id: 3}
          perfectionLine: {id: 4}
          _preferences: &list
            - !RoughnessPreference {requiredValue: 1, positiveFeedback: {id: 1}, negativeFeedback: {id: 2}}
          illBuyIGuessLine: {id: 1}
        - {<<: *taste, actor: {id: 5}}
        - {actor: {id: 6}}
      questArtPreferences: [{quest: !QuestIdDefinition {id: 1}, minScore: 0.9, _preferences: *list}]
)");
    }

    ArtEvaluationResult Judge(float score, ActorId actor = Buyer) {
        measures.analysis.metrics.roughness = score;
        return evaluator->Evaluate(actor, painting);
    }

    std::pair<float, FeedbackCandidates> Run(const std::string& preferences) {
        CriteriaMatchResult result;
        FeedbackCandidates candidates;
        LoadYaml<ArtPreferences>("!ArtPreferences\n_preferences: " + preferences)
            ->Evaluate(measures.analysis, result, candidates);
        return {result.Score(), candidates};
    }

    GivenMeasures measures;
    InjectReference<IArtEvaluator> evaluator;
    ItemId painting = items->GeneratePainting(IdOf("Canvases/Landscape"));
};

// A miss is scored by its share of the range. Min at 0.25 of 0.5 gives 0.5; Max at 0.75 is halfway
// from 0.5 to 1 and gives 0.5; NoMoreThan at 0.3 gives (0.6 - 0.3) / (0.6 - 0.2) = 0.75, and 0
// beyond 0.6. Max and NoMoreThan praise and blame at once while the score is partial.
TEST_F(Evaluator, EachModeScoresAndRemarksByItsOwnRule) {
    const struct {
        const char* settings;
        float value;
        float score;
        Lines praised;
        Lines blamed;
    } cases[] = {
        {"mode: Min, requiredValue: 0.5", 0.5f, 1.0f, {praise}, {}},
        {"mode: Min, requiredValue: 0.5", 0.25f, 0.5f, {}, {blame}},
        {"mode: Max, requiredValue: 0.5", 0.5f, 1.0f, {praise}, {}},
        {"mode: Max, requiredValue: 0.5", 0.75f, 0.5f, {praise}, {blame}},
        {"mode: NoMoreThan, minRequiredValue: 0.2, requiredValue: 0.6", 0.2f, 1.0f, {praise}, {}},
        {"mode: NoMoreThan, minRequiredValue: 0.2, requiredValue: 0.6", 0.3f, 0.75f, {praise}, {blame}},
        {"mode: NoMoreThan, minRequiredValue: 0.2, requiredValue: 0.6", 0.7f, 0.0f, {}, {blame}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", c.settings, c.value));
        measures.analysis.metrics.roughness = c.value;
        const auto [score, lines] = Run(fmt::format(
            "[!RoughnessPreference {{{}, positiveFeedback: {{id: 1}}, negativeFeedback: {{id: 2}}}}]",
            c.settings));

        EXPECT_NEAR(score, c.score, 1e-6f);
        EXPECT_EQ(lines.positiveFeedback, c.praised);
        EXPECT_EQ(lines.negativeFeedback, c.blamed);
    }
}

// The missed preference scores 0, so a passing gate of weight 3 gives (0 * 1 + 1 * 3) / 4 = 0.75.
// A failing gate does more than lose its share: it takes the total to 0 and silences the blame,
// leaving only its own pity.
TEST_F(Evaluator, ListsNestAndAFailedGateDecidesAlone) {
    const std::string missed = "!RoughnessPreference {requiredValue: 1, negativeFeedback: {id: 2}}";
    const auto gate = [](const char* settings) {
        return fmt::format("!ExternalArtPreference {{link: {{_preferences: [!IsPaintingPreference "
                           "{{notQualifiedFeedback: {{id: 3}}, {}}}]}}, weight: 3}}",
                           settings);
    };
    // The painting was generated from Landscape and is not that entry itself, so allowDerived:
    // false makes the last row fail.
    const struct {
        const char* settings;
        bool passes;
    } cases[] = {
        {"whitelist: [items/Canvases/Round, items/Canvases/Landscape]", true},
        {"whitelist: [items/Canvases/Round]", false},
        {"whitelist: [items/Canvases/Round], invert: true", true},
        {"whitelist: [items/Canvases/Landscape], allowDerived: false", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        const auto [score, lines] = Run(fmt::format("[{}, {}]", missed, gate(c.settings)));

        EXPECT_EQ(score, c.passes ? 0.75f : 0.0f);
        EXPECT_EQ(lines.negativeFeedback, Lines{c.passes ? blame : pity});
    }

    // A null entry is passed over with an error that gives its index, and a list with nothing left
    // to judge scores 1.
    EXPECT_EQ(Run("[~]").first, 1.0f);
    EXPECT_TRUE(log.Take(LogLevel::Error, "Pref null [0]"));
}

TEST_F(Evaluator, ThePriceFollowsTimeMarginCanvasAndDemand) {
    // 155 for the time, 1.15 for the first likes, and 1.6 for the margin.
    EXPECT_NEAR(Judge(0.8f).BidPrice(), 285.2f, 0.01f);

    for (int likes = 1; likes <= 3; ++likes)
        EXPECT_NEAR(Judge(0.5f, Other).bonusFactor, 1.15f, 1e-5f);
    // Other's second and third likes left the bonus at 1.15, yet Buyer's second raises it to 1.2.
    // The count is therefore not kept by actor: this is the fifth like in all.
    EXPECT_NEAR(Judge(0.5f).bonusFactor, 1.2f, 1e-5f);

    for (int likes = 0; likes < 10; ++likes)
        Judge(0.5f);
    // At 0.05 a like the sixteenth would reach 1.75, so 1.5 is a ceiling.
    EXPECT_NEAR(Judge(0.5f).bonusFactor, 1.5f, 1e-5f);

    // Both ids have to move together, or the analyser would answer null for the new painting. The
    // canvas factor then doubles 155 to 310.
    painting = measures.analysis.itemId = items->GeneratePainting(IdOf("Canvases/Round"));
    const ArtEvaluationResult perfect = Judge(0.95f);
    EXPECT_NEAR(perfect.basePrice, 310.0f, 0.01f);
    EXPECT_EQ(perfect.feedbackCandidates, Lines{perfection});
}

TEST_F(Evaluator, RefusalsLowerStandardsUntilInterestEndsAndANewRevisionRestoresBoth) {
    EXPECT_EQ(Judge(0.485f).feedbackCandidates, Lines{blame});
    EXPECT_FALSE(evaluator->IsActorInterestedInEvaluating(Buyer, painting)) << "it has only just looked";
    EXPECT_TRUE(evaluator->IsActorInterestedInEvaluating(Other, painting));
    StepSeconds(3.1);
    EXPECT_TRUE(evaluator->IsActorInterestedInEvaluating(Buyer, painting));

    // Refusals lower the mark: 0.485 fails twice and then passes, with the resigned line in place
    // of blame.
    EXPECT_FALSE(Judge(0.485f).matchesPreferences);
    const ArtEvaluationResult relenting = Judge(0.485f);
    EXPECT_TRUE(relenting.matchesPreferences);
    EXPECT_EQ(relenting.feedbackCandidates, Lines{pity});

    // One more refusal ends the interest, so waiting out the 3.1 seconds that helped before no
    // longer does.
    Judge(0.0f);
    StepSeconds(3.1);
    EXPECT_FALSE(evaluator->IsActorInterestedInEvaluating(Buyer, painting));

    // No time passes from here on, so it is the new revision and not a wait that brings the
    // interest back. The full standard returns with it, as 0.485 fails again.
    PaintingData data = items->GetPaintingData(painting);
    data.BumpRevision();
    data.ApplyChanges();
    EXPECT_TRUE(evaluator->IsActorInterestedInEvaluating(Buyer, painting));
    EXPECT_FALSE(Judge(0.485f).matchesPreferences);
}

TEST_F(Evaluator, WhatCannotBeJudgedFailsAndSaysWhy) {
    EXPECT_FALSE(Judge(1.0f, ActorId(6)).isSuccessfulEvaluation);
    EXPECT_TRUE(log.Take(LogLevel::Error, "No feedback generated by [6]"));
    EXPECT_FALSE(Judge(1.0f, ActorId(7)).isSuccessfulEvaluation);
    EXPECT_TRUE(log.Take(LogLevel::Error, "No pref for [7]"));

    // The last Judge left the roughness at 1.0, which is above the minScore of 0.9.
    EXPECT_TRUE(evaluator->Evaluate(QuestId(1), painting).matchesPreferences);
    EXPECT_FALSE(evaluator->Evaluate(QuestId(1), ItemId(999)).isSuccessfulEvaluation);
    EXPECT_TRUE(log.Take(LogLevel::Error, "No pref for [1]"));
    EXPECT_TRUE(log.Take(LogLevel::Error, "No analysis for [999]"));
}

} // namespace
} // namespace Marovane::Galleries
