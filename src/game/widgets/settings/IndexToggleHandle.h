#pragma once

#include "game/screens/records/ControlData.h"

namespace Marovane::UI {

/// One item of a radio list, as its toggle sees it.
struct IndexToggleHandle final : IValueHandle {
    int index = 0;
    bool isOn = false;

    IndexToggleHandle(int index, int selectedIndex) : index(index), isOn(index == selectedIndex) {}
    static IndexToggleHandle Create(const SelectedIndexData& selection, int index) {
        return {index, selection.index};
    }

    bool BoolValue() const override { return isOn; }
    void SetBoolValue(bool value) override { isOn = value; }
};

} // namespace Marovane::UI
