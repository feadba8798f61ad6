#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A control that is on or off, which a ToggleLook can show.
struct ISwitchable {
    virtual ~ISwitchable() = default;
    virtual bool IsOn() const = 0;
};

class Toggle : public Selectable, public ISwitchable, public IPointerClickHandler, public ISubmitHandler {
public:
    AuthoredEvent<bool> onValueChanged;

    bool IsOn() const override { return isOn; }
    virtual void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn = value; }

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData& event) override;

    static void Describe(TypeBuilder<Toggle>& type);

private:
    bool isOn = false;
};

} // namespace Engine
