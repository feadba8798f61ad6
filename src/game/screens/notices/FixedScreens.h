#pragma once

#include "game/screens/InstantiatableUI.h"

// The screens that have no fields: all that they show is in their templates.

namespace Marovane::UI {

class DialogueWindowMobileCanvas final : public InstantiatableCanvas<FlowObject> {};
using DialogueWindowMobileUI = InstantiatableUI<DialogueWindowMobileCanvas>;

class LoadingCanvas final : public InstantiatableCanvas<FlowObject> {};
using LoadingUI = InstantiatableUI<LoadingCanvas>;

class LocalizationBackupCanvas final : public InstantiatableCanvas<FlowObject> {};
using LocalizationBackupUI = InstantiatableUI<LocalizationBackupCanvas>;

class MobilerotatetestCanvas final : public InstantiatableCanvas<FlowObject> {};
using MobilerotatetestUI = InstantiatableUI<MobilerotatetestCanvas>;

class UnrecoverableErrorCanvas final : public InstantiatableCanvas<FlowObject> {};
using UnrecoverableErrorUI = InstantiatableUI<UnrecoverableErrorCanvas>;

/// Reports a list that is bound to it, where the others show it as empty.
struct ItemPickupObjectData : FlowObject {
    int GroupCount(const FieldRef& field) const override { throw std::invalid_argument(field.ToString()); }
};

class ItemPickupCanvas final : public InstantiatableCanvas<ItemPickupObjectData> {};
using ItemPickupUI = InstantiatableUI<ItemPickupCanvas>;

} // namespace Marovane::UI
