#pragma once

#include "game/core/injection/InjectBehaviour.h"
#include "game/easel/runner/PaintingRunner.h"

#include <map>

namespace Marovane::Easel {

/// Lets the player paint: holds a runner for each mode, and steps the one in use.
class MonoEaselPaintingRunner final : public InjectBehaviour, public IEaselPaintingRunner {
public:
    Ref<Items::BrushMappingContainer> mappedBrushes;
    Ref<Items::PaletteCollection> paletteCollection;
    Ref<PaintingMusicStateConfig> musicConfig;
    std::vector<Ref<PaintingMode>> paintingModes;

    static void Describe(TypeBuilder<MonoEaselPaintingRunner>& type);

    /// A mode without a runner finishes inside the call.
    void Begin(IActor& author, IActor& easel, PaintingModeId mode) override;

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IEaselPaintingRunner>(this); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void BuildRunners();
    void Confirm() { Finish(true); }
    void Leave() { Finish(false); }
    void Finish(bool wantsTake);

    std::map<PaintingModeId, std::unique_ptr<PaintingRunner>> runners;
    PaintingRunner* currentRunner = nullptr;
};

} // namespace Marovane::Easel
