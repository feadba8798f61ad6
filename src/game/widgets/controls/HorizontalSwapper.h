#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/screens/records/IValueHandle.h"

namespace Marovane::UI {

/// Steps through a list of texts with two buttons, and wraps around at both ends.
class HorizontalSwapper final : public Component {
public:
    AuthoredEvent<int> onValueChanged;

    /// Always the index of an option, whatever is set, or 0 while there are none.
    int Value() const { return value; }
    void SetValue(int wanted);

    /// Takes their present words: give them again after a change of language.
    void SetOptions(const TextOptions& texts);
    bool HasOptions() const { return !options.empty(); }

    void MoveLeft() { Move(-1); }
    void MoveRight() { Move(1); }

    static void Describe(TypeBuilder<HorizontalSwapper>& type) {
        type.Field("left", &HorizontalSwapper::left).Required();
        type.Field("right", &HorizontalSwapper::right).Required();
        type.Field("text", &HorizontalSwapper::text).Required();
        type.Field("onValueChanged", &HorizontalSwapper::onValueChanged);
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    int Count() const { return static_cast<int>(options.size()); }
    void Move(int steps);

    Handle<Button> left;
    Handle<Button> right;
    Handle<Label> text;

    std::vector<std::string> options;
    int value = 0;
};

} // namespace Marovane::UI
