#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "engine/input/Key.h"

#include <span>
#include <string>

namespace Engine {

class InputSystem;

/// One thing that the player did to the focused text field.
struct TextEvent {
    enum class Kind {
        Text,        ///< `text` was typed, or committed by the input method.
        Composition, ///< The input method's unfinished text is now `text`; empty when it is gone.
        KeyPress,    ///< `key` went down or repeats. Letters follow the keyboard's layout, for shortcuts.
    };

    Kind kind = Kind::Text;
    std::string text;         ///< UTF-8.
    int compositionCaret = 0; ///< In code points.
    Key key = Key::None;
    bool shift = false;
    bool control = false;
};

/// A text field's claim on the keyboard. While one is held, keys and text reach it alone and no action hears
/// them; the input method and any on-screen keyboard are on.
class TextFocus : public virtual Trackable {
public:
    TextFocus();
    TextFocus(const TextFocus&) = delete;
    TextFocus& operator=(const TextFocus&) = delete;
    ~TextFocus();

    /// Takes the keyboard from the actions, whose held keys are let go, or from another field.
    void Take();

    /// Does nothing unless it is held.
    void Release();

    /// False again once another field has taken it.
    bool IsHeld() const;

    /// What the latest input update brought, in order. Valid until the next, even past Release.
    std::span<const TextEvent> Events() const;

    /// Where the input method should show its candidates, in drawable pixels from the bottom left.
    void SetCaretRect(const Rect& rect);

private:
    Handle<InputSystem> system;
};

namespace Clipboard {

std::string GetText();
void SetText(const std::string& text);

} // namespace Clipboard

} // namespace Engine
