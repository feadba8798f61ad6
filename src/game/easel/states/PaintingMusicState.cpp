/*
 * Keeps one jukebox modifier in step with the brush in hand. Update acts only when the brush's id
 * changes, and Exit takes back both the modifier and the music state.
 */
#include "game/easel/states/PaintingMusicState.h"

#include "engine/scene/data/TypeBuilder.h"
#include "game/painting/brushes/IBrush.h"

namespace Marovane::Easel {

// Update dereferences brush and modifier unchecked, hence both are required; value may be left
// out.
void PaintingMusicStateConfig::BrushMapping::Describe(TypeBuilder<BrushMapping>& type) {
    type.Field("brush", &BrushMapping::brush).Required();
    type.Field("modifier", &BrushMapping::modifier).Required();
    type.Field("value", &BrushMapping::value);
}

void PaintingMusicStateConfig::Describe(TypeBuilder<PaintingMusicStateConfig>& type) {
    type.Field("state", &PaintingMusicStateConfig::state);
    type.Field("mappings", &PaintingMusicStateConfig::mappings);
}

void PaintingMusicState::Update(float) {
    if (context.Brush().Id() == currentBrush)
        return;

    currentBrush = context.Brush().Id();
    ReleaseModifier();

    for (const auto& mapping : config->mappings) {
        if (mapping.brush->Id() != currentBrush)
            continue;

        // With 0.3 and then 0.8 mapped to one brush, 0.3 is applied, released here, and 0.8 stays.
        ReleaseModifier();
        currentModifier = jukebox->ApplyModifier(mapping.modifier->Id());
        currentModifier->SetValue(mapping.value);
    }
}

void PaintingMusicState::Exit() {
    jukebox->SetState(config->StateId(), false);
    ReleaseModifier();
    // Forgotten so that the next Enter leads to the modifier being applied again, even for the
    // same brush.
    currentBrush = {};
}

void PaintingMusicState::ReleaseModifier() {
    if (currentModifier)
        std::exchange(currentModifier, nullptr)->Release();
}

} // namespace Marovane::Easel
