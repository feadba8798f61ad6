/*
 * Decides which colour palettes an author may paint with, from the palette items that the actor
 * holds. OnLoaded joins the authored palettes and one fallback into a single list of choices, and
 * each choice then answers for itself whether an actor may use it.
 */
#include "game/items/tools/Palettes.h"

#include "framework/services/localization/LocalizedString.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::Items {

void PaletteColors::Describe(TypeBuilder<PaletteColors>& type) {
    type.Field("paletteName", &PaletteColors::paletteName);
    type.Field("paletteItem", &PaletteColors::paletteItem);
    type.Field("colors", &PaletteColors::colors);
}

bool PaletteColors::IsValidChoiceForAuthor(const IActor& actor) const {
    return paletteItem && ActorInventory::CountItems(actor, Id()) > 0;
}

bool FallbackPalette::IsValidChoiceForAuthor(const IActor& actor) const {
    // True for an empty list as well, so the fallback is then open to everyone. One held palette
    // is enough to close it.
    return std::ranges::none_of(primaryPalettes, [&](const Ref<PaletteColors>& palette) {
        return palette->IsValidChoiceForAuthor(actor);
    });
}

void PaletteCollection::Describe(TypeBuilder<PaletteCollection>& type) {
    type.Field("palettes", &PaletteCollection::palettes);
    type.Field("fallbackPalette", &PaletteCollection::fallbackPalette);
}

Ref<PaletteColors> PaletteCollection::FindPalette(ItemId item) const {
    const auto found = std::ranges::find(palettes, item, &PaletteColors::Id);
    return found == palettes.end() ? nullptr : *found;
}

void PaletteCollection::OnLoaded() {
    choices.assign(palettes.begin(), palettes.end());
    // The fallback gets its own copies of both lists, so changes to them reach it only through
    // another OnLoaded.
    choices.push_back(std::make_shared<FallbackPalette>(fallbackPalette, palettes));
}

void PaletteInventoryFilter::Describe(TypeBuilder<PaletteInventoryFilter>& type) {
    type.Field("palettes", &PaletteInventoryFilter::palettes).Required();
    type.Field("invert", &PaletteInventoryFilter::invert);
}

} // namespace Marovane::Items
