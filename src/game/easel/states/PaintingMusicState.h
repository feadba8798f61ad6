/*
 * Describes which music state plays while painting and which modifier goes with each brush, and
 * holds the state that applies them. Entering turns the music state on; Update and Exit then see
 * to it that at most one modifier is held at a time.
 */
#pragma once

#include "game/contracts/music/IJukebox.h"
#include "game/core/fsm/IFSMState.h"
#include "game/core/injection/Inject.h"
#include "game/painting/brushes/BrushConfig.h"
#include "game/painting/input/IDrawingPaintingStateContext.h"

namespace Marovane::Easel {

/// The music of painting, and how each brush colours it.
class PaintingMusicStateConfig final : public Asset {
public:
    struct BrushMapping {
        Ref<Painting::BrushConfig> brush;
        Ref<JukeboxModifier> modifier;
        float value = 0.0f;

        static void Describe(TypeBuilder<BrushMapping>& type);
    };

    Ref<JukeboxState> state;
    std::vector<BrushMapping> mappings; ///< Of several for one brush, the last counts.

    static void Describe(TypeBuilder<PaintingMusicStateConfig>& type);

    // Falls back to a default id when the asset names no state.
    JukeboxStateId StateId() const { return state ? state->Id() : JukeboxStateId(); }
};

class PaintingMusicState final : public IFSMState {
public:
    PaintingMusicState(const Painting::IDrawingPaintingStateContext& context,
                       Ref<PaintingMusicStateConfig> config)
        : context(context), config(std::move(config)) {}

    void Enter() override { jukebox->SetState(config->StateId(), true); }
    void Update(float delta) override;
    void Exit() override;

private:
    void ReleaseModifier();

    const Painting::IDrawingPaintingStateContext& context;
    Ref<PaintingMusicStateConfig> config;
    InjectReference<IJukebox> jukebox;
    // The brush that currentModifier was chosen for, or a default id outside a sitting.
    BrushId currentBrush;
    // Null while the current brush has no mapping.
    std::shared_ptr<IModifier> currentModifier;
};

} // namespace Marovane::Easel
