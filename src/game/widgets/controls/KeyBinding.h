#pragma once

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/Label.h"

namespace Marovane::UI {

/// Shows the name of a key. A click makes it wait for another, which its owner reads and sets.
class KeyBinding final : public Selectable,
                         public IPointerClickHandler,
                         public ISubmitHandler,
                         public ICancelHandler {
public:
    const std::string& KeyName() const { return keyName; }
    void SetKeyName(std::string name);

    void OnPointerClick(PointerEventData&) override { BeginCapture(); }
    void OnSubmit(BaseEventData&) override { BeginCapture(); }
    void OnCancel(BaseEventData&) override { EndCapture(); }
    void OnDeselect(BaseEventData& event) override;

    static void Describe(TypeBuilder<KeyBinding>& type);

private:
    void BeginCapture();
    void EndCapture();
    const std::string& CurrentFormat() const;

    std::string normalFormat = "{0}";
    std::string highlightedFormat = "{0}";
    std::string pressedFormat = "<{0}>";
    std::string disabledFormat = "{0}";
    Handle<Label> keyText;

    std::string keyName;
    std::optional<NavigationMode> storedNavMode; ///< Set while it waits for a key.
};

} // namespace Marovane::UI
