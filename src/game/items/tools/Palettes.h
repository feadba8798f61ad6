/*
 * Gives authored palettes and the fallback one interface, so that a caller can list them together
 * and ask each whether an actor may choose it. An authored palette is tied to an item and known by
 * that item's id, while the fallback has no item and depends on the authored ones being
 * unavailable. The collection owns the joined list, and the inventory filter asks the collection
 * whether an item is a palette.
 */
#pragma once

#include "engine/base/Color.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/core/collections/Iterator.h"
#include "game/items/entries/ItemEntry.h"

namespace Marovane {
class IActor;
}

namespace Marovane::Items {

// The length that colour lists start with; they are vectors, so authored data can give them
// another.
inline constexpr std::size_t UsualPaletteSize = 24;

class IPalette {
public:
    virtual ~IPalette() = default;

    virtual Stringable DisplayName() const = 0;
    /// In sRGB.
    virtual std::span<const Color> Colors() const = 0;
    virtual bool IsValidChoiceForAuthor(const IActor& actor) const = 0;
};

/// The colours that a palette item gives whoever holds it.
class PaletteColors final : public Asset, public IPalette {
public:
    Stringable paletteName;
    Ref<ItemEntry> paletteItem;
    std::vector<Color> colors = std::vector<Color>(UsualPaletteSize);

    static void Describe(TypeBuilder<PaletteColors>& type);

    // Derived from the item on each call, so it follows a change of paletteItem. FindPalette
    // compares against this value.
    ItemId Id() const { return paletteItem ? paletteItem->Reference() : ItemId::Invalid(); }

    Stringable DisplayName() const override { return paletteName; }
    std::span<const Color> Colors() const override { return colors; }
    bool IsValidChoiceForAuthor(const IActor& actor) const override;
};

/// The colours of an author who holds no palette.
class FallbackPalette final : public IPalette {
public:
    FallbackPalette(std::vector<Color> colors, std::vector<Ref<PaletteColors>> primaryPalettes)
        : colors(std::move(colors)), primaryPalettes(std::move(primaryPalettes)) {}

    Stringable DisplayName() const override { return ConstString("Fallback"); }
    std::span<const Color> Colors() const override { return colors; }
    bool IsValidChoiceForAuthor(const IActor& actor) const override;

private:
    std::vector<Color> colors;
    std::vector<Ref<PaletteColors>> primaryPalettes;
};

class PaletteCollection final : public Asset {
public:
    std::vector<Ref<PaletteColors>> palettes;
    std::vector<Color> fallbackPalette = std::vector<Color>(UsualPaletteSize);

    static void Describe(TypeBuilder<PaletteCollection>& type);

    /// The authored palettes, then the fallback.
    std::span<const Ref<IPalette>> Palettes() const { return choices; }
    /// Without the fallback.
    Iterator<Ref<PaletteColors>> GetIterator() const { return palettes; }
    /// Null for an item that is no palette.
    Ref<PaletteColors> FindPalette(ItemId item) const;

    void OnLoaded() override;

private:
    // Filled by OnLoaded and empty before it. It shares the authored palettes with the list above
    // and adds the fallback as its last element.
    std::vector<Ref<IPalette>> choices;
};

/// Admits palettes to a sub-inventory.
class PaletteInventoryFilter final : public InventoryFilter {
public:
    Ref<PaletteCollection> palettes;
    bool invert = false;

    static void Describe(TypeBuilder<PaletteInventoryFilter>& type);

    // With invert false a palette gives true != false and is admitted; with invert true it gives
    // true != true and is refused, while other items pass.
    bool IsMatch(ItemId item) const override { return (palettes->FindPalette(item) != nullptr) != invert; }
};

} // namespace Marovane::Items
