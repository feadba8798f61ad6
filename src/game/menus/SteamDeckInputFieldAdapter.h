#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/data/TypeBuilder.h"
#include "engine/ui/events/EventHandlers.h"

namespace Marovane::Menus {

/// Says which on-screen keyboard an input field would want on a handheld. No target of ours has one to open.
class SteamDeckInputFieldAdapter final : public Component, public IPointerClickHandler {
public:
    enum class Mode { SingleLine, MultiLine, Numeric, Email };

    Mode mode = Mode::SingleLine;

    static void Describe(TypeBuilder<SteamDeckInputFieldAdapter>& type) {
        type.Field("mode", &SteamDeckInputFieldAdapter::mode);
    }

    void OnPointerClick(PointerEventData&) override {}
};

} // namespace Marovane::Menus
