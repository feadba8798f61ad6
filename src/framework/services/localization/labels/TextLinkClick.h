#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Tolvex::Services {

/// Opens the address of whichever link is clicked in the Label of its object.
class TextLinkClick final : public Selectable, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& event) override;

private:
    void OnCreate() override;
};

} // namespace Tolvex::Services
