#pragma once

#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/gallery/analysis/ArtAnalysisConfig.h"

namespace Engine {
class Material;
class Shader;
} // namespace Engine

namespace Marovane::Galleries {

/// Measures paintings, over a few frames and mostly on workers. Nothing of it is saved: the paint cache asks
/// again whenever it has loaded a painting at full size.
class MonoArtworkAnalyser final : public InjectBehaviour, public IArtworkAnalyser {
public:
    Ref<ArtAnalysisConfig> analysisConfig;
    Ref<Shader> grabShader;

    static void Describe(TypeBuilder<MonoArtworkAnalyser>& type);

    /// Gives the painting a new revision, so that everyone may judge it afresh.
    void GenerateAnalysis(ItemId id) override;
    const IArtAnalysis* TryObtainAnalysis(ItemId id) override;

private:
    struct Entry {
        RoutineHandle routine;
        std::optional<ArtAnalysis> result;
    };

    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IArtworkAnalyser>(this); }
    void OnCreate() override;
    Routine Analyze(PaintingData painting);

    InjectReference<IItemDatabase> itemDatabase;
    Ref<Material> grabMaterial;
    std::map<ItemId, Entry> generatedAnalyses;
};

} // namespace Marovane::Galleries
