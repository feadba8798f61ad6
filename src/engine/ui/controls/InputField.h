#pragma once

#include "engine/input/TextFocus.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/TextEditor.h"

namespace Engine {

/// Asked about each character that is typed or pasted.
class InputValidator : public Asset {
public:
    /// The character to insert at that position, or 0 for none.
    virtual char32_t Validate(std::u32string_view text, int position, char32_t character) const = 0;
};

/// What the field would like of an on-screen keyboard. A desktop's takes no such wish.
enum class KeyboardType { Default, EmailAddress, NumberPad };

/// One line of text to edit. It has the keyboard from a press or a selection until Enter, Escape, which puts
/// the old text back, or a press elsewhere.
///
/// The label slides within its parent, which should have a Mask; the caret and the highlight are its
/// children.
class InputField : public Selectable, public IDragHandler, public ISubmitHandler {
public:
    Ref<InputValidator> validator;
    KeyboardType keyboardType = KeyboardType::Default;
    int characterLimit = 0; ///< 0 for none.

    AuthoredEvent<std::string> onValueChanged; ///< After each edit.
    AuthoredEvent<std::string> onSubmit;       ///< On Enter, before onEndEdit.
    AuthoredEvent<std::string> onEndEdit;

    InputField();

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    const Ref<Font>& GetFont() const { return label->GetFont(); }

    bool IsFocused() const { return isEditing; }

    /// Selects the field and all of its text.
    void BeginEditing();
    void EndEditing();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnSelect(BaseEventData& event) override;
    void OnDeselect(BaseEventData& event) override;
    void OnSubmit(BaseEventData&) override { BeginEditing(); }

    static void Describe(TypeBuilder<InputField>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Apply(const TextEvent& event);
    void ApplyKey(const TextEvent& event);
    void ApplyShortcut(Key key);
    void Type(std::string_view typed);
    bool JoinToLetterBefore(char32_t accent);
    void Commit();
    int CaretAt(const PointerEventData& event) const;

    void Show();
    void ShowCaret(float x);

    std::string text;
    Handle<Label> label;
    Handle<GameObject> placeholder; ///< Shown while there is no text.
    Handle<GameObject> focusMark;   ///< Shown while it is being edited.
    Handle<RectTransform> caret;
    Handle<RectTransform> highlight;

    TextFocus focus;
    TextEditor editor;
    bool isEditing = false;
    std::string textBeforeEditing;
    std::u32string composition; ///< The input method's unfinished text, shown at the caret.
    int compositionCaret = 0;
    float lastActionTime = 0.0f;
    float lastPressTime = -infinity;
};

} // namespace Engine
