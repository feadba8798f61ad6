/*
 * Provides three sources for the name, portrait and dialogue height that a persona answers with.
 * One is an asset with authored values, one wraps a fixed string, and one is a component whose
 * name follows an inventory.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/assets/Asset.h"
#include "game/contracts/actors/IPersona.h"

namespace Marovane::Actors {

class ActorPersona final : public Asset, public IPersona {
public:
    Stringable title;
    Ref<Texture> portrait;
    float dialougeHeight = 4.0f;

    static void Describe(TypeBuilder<ActorPersona>& type);

    Stringable DisplayName() const override { return title; }
    Ref<Texture> Portrait() const override { return portrait; }
    float DialougeHeight() const override { return dialougeHeight; }
};

// For a name known in code: it has no portrait and its height is zero, not the 4 that the other
// two start from.
class FixedStringPersona final : public IPersona {
public:
    explicit FixedStringPersona(std::string name) : name(ConstString(std::move(name))) {}

    Stringable DisplayName() const override { return name; }
    Ref<Texture> Portrait() const override { return nullptr; }
    float DialougeHeight() const override { return 0.0f; }

private:
    Stringable name;
};

/// Names the actor on its object after the first item that it holds, at the moment the name is read.
class ItemStandPersona final : public Component, public IPersona {
public:
    // Lends its display name alone, as the title for an empty stand; its portrait and height are
    // not taken over.
    Ref<IPersona> emptySlotPersonaDefinition;
    float dialougeHeight = 4.0f;

    static void Describe(TypeBuilder<ItemStandPersona>& type);

    Stringable DisplayName() const override { return name; }
    // Replaces the name that follows the inventory, which OnCreate alone installs. A name set
    // before OnCreate is overwritten by it.
    void SetDisplayName(Stringable value) { name = std::move(value); }
    Ref<Texture> Portrait() const override { return nullptr; }
    float DialougeHeight() const override { return dialougeHeight; }

private:
    void OnCreate() override;

    Stringable name;
};

} // namespace Marovane::Actors
