#pragma once

#include "engine/graphics/Texture.h"
#include "framework/flow/fields/FlowHash.h"
#include "framework/services/results/DataFetchRequest.h"
#include "game/contracts/saving/SlotData.h"

namespace Marovane::UI {

/// One row of the list of saves. It redraws by itself when one of its requests delivers.
struct SaveSlotFlowData {
    DataFetchRequest<Stringable> slotName{};
    DataFetchRequest<Ref<Texture>> snapshot{};
    DataFetchRequest<Stringable> location{};
    DataFetchRequest<int> money{};
    DataFetchRequest<SlotState> slotState{};
    DataFetchRequest<Stringable> loadButtonText{};
    /// The last delete failed, and the slot still holds the career. Until the next question on any row.
    DataFetchRequest<bool> isNotDeleted{};

    Stringable deleteConfirmContent{};
    Stringable deleteConfirmAccept{};
    Color deleteConfirmAcceptColor{};
    Stringable deleteConfirmDeny{};
    Color deleteConfirmDenyColor{};
    bool isDeleteConfirmShowing = false;
    bool escapeDenies = false; ///< Escape answers the question with Deny, which then changes nothing.

    std::uint32_t Hash() const {
        return HashFields(slotName, snapshot, location, money, slotState, loadButtonText, isNotDeleted,
                          deleteConfirmContent, deleteConfirmAccept, deleteConfirmAcceptColor,
                          deleteConfirmDeny, deleteConfirmDenyColor, isDeleteConfirmShowing, escapeDenies);
    }
    bool operator==(const SaveSlotFlowData&) const = default;
};

} // namespace Marovane::UI
