/*
 * Gives the four kinds of item menu their own id types, each with an asset type built on that id.
 * Every id struct passes itself to Identifier, so the four have separate bases and a signature can
 * tell a shop mode from a history mode.
 */
#pragma once

#include "game/core/IdentityAsset.h"

namespace Marovane {

struct InventoryTransferModeId : Identifier<InventoryTransferModeId> {
    using Identifier::Identifier;
};

struct ShopMenuModeId : Identifier<ShopMenuModeId> {
    using Identifier::Identifier;
};

struct StudioEditMenuModeId : Identifier<StudioEditMenuModeId> {
    using Identifier::Identifier;
};

struct HistoryMenuModeId : Identifier<HistoryMenuModeId> {
    using Identifier::Identifier;
};

class InventoryTransferModeDefinition : public IdentityAsset<InventoryTransferModeId> {};

class ShopMenuModeDefinition : public IdentityAsset<ShopMenuModeId> {};

class StudioEditMenuModeDefinition : public IdentityAsset<StudioEditMenuModeId> {};

class HistoryMenuModeDefinition : public IdentityAsset<HistoryMenuModeId> {};

} // namespace Marovane
