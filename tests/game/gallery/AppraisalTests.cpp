/*
 * Paints sample pictures, waits for the analyser to measure them and has the visitors of the
 * market configuration judge the results. Analysis finishes some frames after it is asked for, so
 * the fixture steps the game until a result appears and only then evaluates or formats it. The
 * tests compare bids between paintings and visitors, look for particular remarks, and regenerate
 * analyses after changing a painting or in the middle of a run.
 */
#include "engine/graphics/Material.h"
#include "game/contracts/gallery/IArtEvaluator.h"
#include "game/gallery/RegisterTypes.h"
#include "game/gallery/evaluation/ArtEvaluatorConfig.h"
#include "game/painting/PaintMaterialCache.h"
#include "support/ItemsTest.h"
#include "support/Repainting.h"
#include "support/SamplePaintings.h"

#include <fstream>

namespace Marovane::Galleries {
namespace {

using namespace Painting;

/// Paintable, but with no textures to capture.
class HollowMaterial final : public IPaintMaterial {
public:
    bool IsPaintable() const override { return true; }
    Ref<Material> MaterialInstance() const override { return nullptr; }
    Ref<Texture> GetRead(TextureId) const override { return nullptr; }
    std::shared_ptr<RenderTexture> GetWrite(TextureId) override { return nullptr; }
    bool IsModified() const override { return false; }
    void StartEdit() override {}
    void StopEdit() override {}
    void Destroy() override {}
    PaintMaterialPtr Clone() const override { return nullptr; }
};

/// Real strokes, measured and judged by the game's own data.
class Appraisal : public Items::ItemsTest {
protected:
    Appraisal() {
        RegisterTypes(Types());
        SpawnYaml("template: gallery/Providers");
        market = Assets::Load<ArtEvaluatorConfig>("gallery/Market");
    }

    // Returns only once the analysis is ready, so callers can evaluate the item at once. The
    // canvas name picks the definition: "Portrait" loads "Canvases/Portrait". Each call generates
    // a new item.
    ItemId Paint(const SamplePainting& sample, const std::string& canvas = "Landscape") {
        const ItemId item = items->GeneratePainting(IdOf("Canvases/" + canvas));
        sample.ApplyTo(items->GetPaintingData(item));
        PaintMaterialCache::RequestMaterial(item, CacheTier::Full);
        AwaitAnalysis(item);
        return item;
    }

    // Throws on a timeout because GoogleTest's fatal assertions need a function that returns void.
    // Read the result before calling GenerateAnalysis again, since the analyser answers null from
    // then until the new run is done.
    const IArtAnalysis& AwaitAnalysis(ItemId item) {
        if (!StepUntil([&] { return analyser->TryObtainAnalysis(item); }))
            throw std::runtime_error("The analysis never became ready");
        return *analyser->TryObtainAnalysis(item);
    }

    /// Each visitor's bid, or 0 for a refusal.
    std::map<std::string, int> Bids(ItemId item) {
        std::map<std::string, int> bids;
        for (const auto& taste : market->actorArtPreferences) {
            // The price must be finite and positive even when the visitor refuses. Rounding up
            // then keeps an accepted bid at 1 or more, so 0.2 becomes 1 and 0 can only mean a
            // refusal.
            const ArtEvaluationResult verdict = evaluator->Evaluate(taste->Actor(), item);
            EXPECT_TRUE(verdict.isSuccessfulEvaluation && std::isfinite(verdict.BidPrice()) &&
                        verdict.BidPrice() > 0.0f);
            bids[taste->Name()] = verdict.matchesPreferences ? CeilToInt(verdict.BidPrice()) : 0;
        }
        return bids;
    }

    // The column order is shared with the literal row expected in
    // WithoutACaptureTheBrushesAreStillMeasured. Measures are rounded to two decimals, so
    // comparing rows ignores smaller differences.
    std::string RowOfMeasures(const IArtAnalysis& analysis) const {
        return fmt::format("{} s | {:.2f} | {:.2f} | {:.2f} | {:.2f} | {:.2f} | {:.2f} | {:.2f} |",
                           analysis.GetTimeSpent(), analysis.GetColorComplexity(), analysis.GetRoughness(),
                           analysis.GetPaletteAdherence(PaletteBucketId(1)),
                           analysis.GetPaletteAdherence(PaletteBucketId(2)),
                           analysis.GetPaletteAdherence(PaletteBucketId(4)),
                           analysis.GetPaletteEvenness(PaletteBucketId(3)),
                           analysis.GetBrushContribution(BrushBucketId(1)));
    }

    /// Side by side, as they look on their linen.
    Bitmap Sheet(const std::vector<ItemId>& paintings) {
        // The list must not be empty, as the count sets the target's width and divides the scale
        // and offset below.
        const int count = static_cast<int>(paintings.size());
        const auto target = RenderTexture::Temporary(
            {.width = 256 * count, .height = 192, .format = TextureFormat::SrgbRgba8});
        CommandBuffer commands;
        commands.SetRenderTarget(target);
        commands.ClearRenderTarget(true, true, Color::clear);
        // With identity matrices, each placement maps straight into clip space, which spans -1 to
        // 1.
        commands.SetViewProjection(Mat4(1.0f), Mat4(1.0f));
        PropertyBlock unlit;
        unlit.SetFloat("_TrueColor", 1.0f);
        for (int i = 0; i < count; ++i) {
            const PaintingData painting = items->GetPaintingData(paintings[i]);
            // The scales differ only to suit the target's shape: 1.9 / count over 256 * count
            // pixels and 2.53 over 192 pixels both give about 243 pixels per mesh unit, so
            // paintings are not stretched.
            Mat4 place = glm::scale(Mat4(1.0f), Vec3(1.9f / count, 2.53f, 0.1f));
            // Centres painting i in its slot of width 2 / count. Four paintings sit at -0.75,
            // -0.25, 0.25 and 0.75.
            place[3].x = (2.0f * i + 1.0f) / count - 1.0f;
            commands.DrawMesh(painting.Mesh(), place, painting.Material()->MaterialInstance(), 0, 0, &unlit);
        }
        Graphics::Execute(commands);
        return Graphics::ReadPixels(target);
    }

    Ref<ArtEvaluatorConfig> market;
    InjectReference<IArtworkAnalyser> analyser;
    InjectReference<IArtEvaluator> evaluator;
};

// With MAROVANE_SHOTS set, this also writes the tables and the picture of docs/appraisal.md.
TEST_F(Appraisal, EffortBeatsAScribbleAndTastesDisagree) {
    std::map<std::string, std::map<std::string, int>> bids;
    std::vector<ItemId> paintings;
    std::string bidRows;
    std::string measureRows;
    for (const SamplePainting& sample : SamplePaintings()) {
        const ItemId item = paintings.emplace_back(Paint(sample));
        bids[sample.name] = Bids(item);

        measureRows += fmt::format("| {} | {}\n", sample.name, RowOfMeasures(AwaitAnalysis(item)));
        bidRows += fmt::format("| {} |", sample.name);
        for (const auto& taste : market->actorArtPreferences) {
            const int bid = bids[sample.name][taste->Name()];
            const float score = taste->Evaluate(AwaitAnalysis(item), 1.0f).score;
            // An accepted bid of 40 with a score of 0.62 reads "**40** (0.62)", while a refusal
            // reads "no" and still shows its score.
            bidRows += fmt::format(" {} ({:.2f}) |", bid > 0 ? fmt::format("**{}**", bid) : "no", score);
        }
        bidRows += '\n';
    }

    // Only the output depends on the variable; the expectations below run either way. The folder
    // must already exist, as an ofstream does not create directories.
    if (const char* folder = std::getenv("MAROVANE_SHOTS")) {
        std::ofstream(fmt::format("{}/appraisal.md", folder)) << bidRows << '\n' << measureRows;
        KeepPicture("appraisal", Sheet(paintings));
    }

    for (const char* idle : {"Blank", "Scribble", "Flat colour"})
        EXPECT_THAT(bids[idle], testing::Each(testing::Pair(testing::_, 0))) << idle;

    // Each pair of visitors ranks the same two paintings in opposite order, so no painting can win
    // merely by being better for everyone. The loved one must fetch over 15% more: against a bid
    // of 200 it needs more than about 230, and against a refusal any bid will do.
    const struct {
        const char* visitor;
        const char* loved;
        const char* other;
    } tastes[] = {
        {"Pia", "Rough field", "Soft landscape"},    {"Corvin", "Soft landscape", "Rough field"},
        {"Brunna", "Rough field", "Soft landscape"}, {"Lisandre", "Soft landscape", "Rough field"},
        {"Emeric", "Night", "Busy and colourful"},   {"Zenobia", "Busy and colourful", "Night"},
    };
    for (const auto& taste : tastes)
        EXPECT_GT(bids[taste.loved][taste.visitor], bids[taste.other][taste.visitor] * 1.15f)
            << taste.visitor;
}

TEST_F(Appraisal, ASingleDotWithoutAStampRecordGetsAVerdictOnEveryCanvas) {
    SamplePainting dot;
    dot.sketch.Use(BrushNamed("Round"), Color(0.8f, 0.1f, 0.1f), 0.02f).DragTo({0.0f, 0.0f}).Lift();

    for (const char* canvas : {"Landscape", "Portrait", "Square", "Round"}) {
        SCOPED_TRACE(canvas);
        PaintingData painting = items->GetPaintingData(Paint(dot, canvas));
        // Paint has already waited for an analysis made before the record was dropped, so the
        // change is applied first and a new analysis generated after it.
        painting.stampData = nullptr;
        painting.ApplyChanges();
        analyser->GenerateAnalysis(painting.Reference());

        // One colour must adhere fully, and a NaN from so little paint would fail this comparison
        // too.
        EXPECT_EQ(AwaitAnalysis(painting.Reference()).GetPaletteAdherence(PaletteBucketId(1)), 1.0f);
        EXPECT_THAT(Bids(painting.Reference()), testing::Each(testing::Pair(testing::_, 0)));
    }
}

TEST_F(Appraisal, OfACanvasWithoutAStrokeNobodySpeaksOfTheBrushes) {
    const auto remark = [](const char* name) {
        return Assets::Load<FeedbackIdDefinition>(fmt::format("gallery/Remarks/{}", name))->Id();
    };
    const auto lisandre =
        std::ranges::find(market->actorArtPreferences, "Lisandre", &ActorArtPreferences::Name);
    // The iterator is dereferenced below, so the test has to stop here if the name is not found.
    ASSERT_NE(lisandre, market->actorArtPreferences.end());

    const struct {
        const char* sample;
        bool isToldOfHardEdges;
    } cases[] = {{"Blank", false}, {"Scribble", true}};
    for (const auto& [sample, isToldOfHardEdges] : cases) {
        SCOPED_TRACE(sample);
        const ArtEvaluationResult verdict =
            evaluator->Evaluate((*lisandre)->Actor(), Paint(SamplePaintingNamed(sample)));

        // Both samples must be refused, which leaves the remark about brushes as the difference
        // under test. The counts are exact, so a remark given twice fails as well.
        ASSERT_FALSE(verdict.matchesPreferences);
        EXPECT_EQ(std::ranges::count(verdict.feedbackCandidates, remark("NoSoftBrush")),
                  isToldOfHardEdges ? 1 : 0);
        EXPECT_EQ(std::ranges::count(verdict.feedbackCandidates, remark("Plain")), 1);
    }
}

TEST_F(Appraisal, AnAnalysisMayBeRestartedAtAnyMoment) {
    const ItemId item = Paint(SamplePaintingNamed("Soft landscape"));
    const std::string first = RowOfMeasures(AwaitAnalysis(item));
    const int revision = items->GetPaintingData(item).Revision();

    // Each run is cut off after a different number of frames, from 0 to 15, so restarts fall at
    // varying stages of the work. The old result must vanish at once, even if it was complete.
    for (int frames = 0; frames < 16; ++frames) {
        analyser->GenerateAnalysis(item);
        EXPECT_EQ(analyser->TryObtainAnalysis(item), nullptr);
        Step(frames);
    }

    EXPECT_EQ(RowOfMeasures(AwaitAnalysis(item)), first);
    // Each of the 16 restarts raises the revision by exactly one, and waiting for the result adds
    // nothing.
    EXPECT_EQ(items->GetPaintingData(item).Revision(), revision + 16);
}

TEST_F(Appraisal, WithoutACaptureTheBrushesAreStillMeasured) {
    PaintingData painting = items->GetPaintingData(Paint(SamplePaintingNamed("Soft landscape")));
    painting.SetMaterial(std::make_shared<HollowMaterial>());
    painting.ApplyChanges();
    analyser->GenerateAnalysis(painting.Reference());

    // Time and brush contribution survive without any pixels. Colour complexity, roughness and the
    // three adherences fall to 0, while palette evenness comes out as 1.00 although no colour was
    // read.
    EXPECT_EQ(RowOfMeasures(AwaitAnalysis(painting.Reference())),
              "180 s | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 1.00 | 1.00 |");
    EXPECT_TRUE(log.Take(LogLevel::Warning, "nothing to capture (RGBA)"));
}

} // namespace
} // namespace Marovane::Galleries
