/*
 * Edits one line of text through a TextEditor, which holds the letters, caret and selection, while
 * `text` holds the last committed UTF-8 value. While the field is edited, each update applies the
 * focus's text events to the editor, commits any change to `text` and redraws the label, highlight
 * and caret. Text still being composed is kept apart and only shown at the caret until it arrives
 * as typed text. Editing begins by press, selection or call, and each way out passes through
 * EndEditing, which releases the focus and raises onEndEdit once.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Unicode.h"

namespace Engine {

namespace {

// The caret is lit for the first half of this time and dark for the second, counted from the last
// action, so it is lit right after each key or press.
constexpr float blinkSeconds = 1.0f;
constexpr float doublePressSeconds = 0.3f;

/// The caret stays this far from the ends of the field.
constexpr float caretMargin = 2.0f;

void SetShown(const Handle<GameObject>& part, bool isShown) {
    if (part)
        part->SetActive(isShown);
}

void SetShown(const Handle<RectTransform>& part, bool isShown) {
    if (part)
        part->Owner().SetActive(isShown);
}

} // namespace

InputField::InputField() {
    pressedScale = 1.0f;
    pressedBrightness = 0.97f;
}

// Takes the value as it is: the character limit and the validator apply only to what goes through
// Type.
void InputField::SetText(std::string value) {
    if (value == text)
        return;

    SetTextWithoutNotify(std::move(value));
    onValueChanged.Raise(text);
}

void InputField::SetTextWithoutNotify(std::string value) {
    // A binding that writes back what was just typed must not move the caret.
    if (value == text)
        return;

    text = std::move(value);
    editor.Reset(ToCodePoints(text));
    Show();
}

void InputField::BeginEditing() {
    if (isEditing || !IsActiveAndEnabled() || !IsInteractable())
        return;

    // Set before Select(), so that an OnSelect that follows from it finds editing begun and
    // returns at once.
    isEditing = true;
    // Escape puts this text back.
    textBeforeEditing = text;
    lastActionTime = Time::UnscaledNow();
    editor.SelectAll();
    focus.Take();
    Select();
    Show();
}

void InputField::EndEditing() {
    // Cleared before onEndEdit is raised, so a listener that ends editing again, or disables the
    // field, does not raise it twice.
    if (!std::exchange(isEditing, false))
        return;

    focus.Release();
    composition.clear();
    Show();
    onEndEdit.Raise(text);
}

void InputField::OnPointerDown(PointerEventData& event) {
    // Read before BeginEditing sets it, so that the press that opens the field keeps everything
    // selected and only later ones place the caret.
    const bool wasEditing = isEditing;
    Selectable::OnPointerDown(event);
    if (!Accepts(event))
        return;

    // The first press selects everything, so that typing replaces a suggested name.
    BeginEditing();
    lastActionTime = Time::UnscaledNow();
    // Presses at 10.0 and 10.2 seconds are 0.2 apart and make a double press; the exchange stores
    // each press for the next to compare with.
    const bool isDouble = lastActionTime - std::exchange(lastPressTime, lastActionTime) < doublePressSeconds;
    if (wasEditing && isDouble)
        editor.SelectWordAt(CaretAt(event));
    else if (wasEditing)
        editor.PlaceCaret(CaretAt(event), false);
}

void InputField::OnPointerUp(PointerEventData& event) {
    Selectable::OnPointerUp(event);
    if (isEditing)
        Select();
}

void InputField::OnDrag(PointerEventData& event) {
    if (isEditing && Accepts(event))
        editor.PlaceCaret(CaretAt(event), true);
}

void InputField::OnSelect(BaseEventData& event) {
    Selectable::OnSelect(event);
    BeginEditing();
}

void InputField::OnDeselect(BaseEventData& event) {
    Selectable::OnDeselect(event);

    // A drag that selects text loses the selection as it strays off the field; its release takes it back.
    if (CurrentState() != SelectionState::Pressed)
        EndEditing();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Data fills `text` directly, without SetText, so the editor takes it over here.
    editor.Reset(ToCodePoints(text));
    Show();
}

void InputField::OnDisable() {
    EndEditing();
    Selectable::OnDisable();
}

void InputField::OnUpdate() {
    if (!isEditing)
        return;

    for (const TextEvent& event : focus.Events()) {
        // Asked for each event, since Enter or Escape may end editing midway; the events after it
        // are then passed over.
        if (isEditing)
            Apply(event);
    }
    if (!focus.IsHeld() || !IsInteractable())
        EndEditing();
    // Redrawn even without events, for the caret to blink.
    Show();
}

void InputField::Apply(const TextEvent& event) {
    lastActionTime = Time::UnscaledNow();
    if (event.kind == TextEvent::Kind::Text) {
        composition.clear();
        Type(event.text);
    } else if (event.kind == TextEvent::Kind::Composition) {
        composition = ToCodePoints(event.text);
        compositionCaret = Clamp(event.compositionCaret, 0, static_cast<int>(composition.size()));
        // A composition replaces the selection as typing would, though its own letters do not
        // enter the editor yet.
        if (!composition.empty())
            editor.EraseSelection();
    } else if (composition.empty()) {
        // While something is being composed, keys such as Enter and the arrows are not applied to
        // the field.
        ApplyKey(event);
    }
    Commit();
}

void InputField::ApplyKey(const TextEvent& event) {
    const TextEditor::Step step = event.control ? TextEditor::Step::Word : TextEditor::Step::Letter;
    switch (event.key) {
    case Key::LeftArrow:
    case Key::RightArrow:
        return editor.Move(event.key == Key::LeftArrow ? -1 : 1, step, event.shift);
    case Key::Home:
    case Key::End:
        return editor.Move(event.key == Key::Home ? -1 : 1, TextEditor::Step::All, event.shift);
    case Key::Backspace:
    case Key::Delete:
        return editor.Erase(event.key == Key::Backspace ? -1 : 1, step);
    case Key::Enter:
    case Key::NumpadEnter:
        // `text` is up to date here, because Apply commits after each event. Listeners hear
        // onSubmit first and onEndEdit after it.
        onSubmit.Raise(text);
        return EndEditing();
    case Key::Escape:
        SetText(textBeforeEditing);
        return EndEditing();
    default:
        if (event.control)
            ApplyShortcut(event.key);
    }
}

void InputField::ApplyShortcut(Key key) {
    // Copied before a cut erases it, and only if something is selected, so that an empty selection
    // leaves the clipboard as it was.
    if ((key == Key::C || key == Key::X) && editor.HasSelection())
        Clipboard::SetText(ToUtf8(editor.Selection()));

    if (key == Key::A)
        editor.SelectAll();
    else if (key == Key::X)
        editor.EraseSelection();
    else if (key == Key::V)
        Type(Clipboard::GetText());
}

void InputField::Type(std::string_view typed) {
    // A pasted text, or a keyboard, may give an accent apart from its letter, and a field refuses a lone accent.
    for (char32_t character : ToCodePoints(Composed(typed))) {
        // Comes before the limit, since a joined accent replaces a letter and adds none: a full
        // field still takes it.
        if (JoinToLetterBefore(character))
            continue;
        // Selected letters are about to be replaced, so they don't count: with a limit of 10, 10
        // letters and 3 of them selected, 7 count and one more fits. Once full, the rest of a
        // paste is dropped. A limit of 0 means none.
        if (characterLimit > 0 && editor.Length() - std::ssize(editor.Selection()) >= characterLimit)
            return;
        if (Unicode::CategoryOf(character) == Unicode::Category::Control)
            continue;

        // The validator may swap the character for another, or refuse it by returning 0.
        if (validator)
            character = validator->Validate(editor.Characters(), editor.SelectionBegin(), character);
        if (character != 0)
            editor.Insert(character);
    }
}

// Merges an accent into the letter before the caret, as "e" and U+0301 into "é". A pair that does
// not become one character, or that the validator refuses, leaves the editor untouched, and Type
// then treats the accent as a character of its own.
bool InputField::JoinToLetterBefore(char32_t accent) {
    const int caret = editor.Caret();
    if (editor.HasSelection() || caret == 0 ||
        Unicode::CategoryOf(accent) != Unicode::Category::NonSpacingMark)
        return false;

    const std::u32string pair = {editor.Characters()[caret - 1], accent};
    const std::u32string joined = ToCodePoints(Composed(ToUtf8(pair)));
    if (joined.size() != 1)
        return false;

    const char32_t letter =
        validator ? validator->Validate(editor.Characters(), caret - 1, joined.front()) : joined.front();
    if (letter == 0)
        return false;

    editor.Erase(-1, TextEditor::Step::Letter);
    editor.Insert(letter);
    return true;
}

void InputField::Commit() {
    // Moving the caret or selecting changes no letters, and so raises nothing.
    if (editor.Characters() == ToCodePoints(text))
        return;

    text = ToUtf8(editor.Characters());
    onValueChanged.Raise(text);
}

int InputField::CaretAt(const PointerEventData& event) const {
    const std::optional<Vec2> point =
        label->GetRect().ScreenToLocalPoint(event.position, event.PressEventCamera());
    // Where the point can't be found on the label, the caret stays where it is.
    return point ? label->Layout().CaretAt(*point) : editor.Caret();
}

void InputField::Show() {
    const int caretPlace = editor.Caret();
    const int composed = static_cast<int>(composition.size());
    // Typed markup is shown as it was typed.
    label->SetRichText(false);
    label->SetText(ToUtf8(std::u32string(editor.Characters()).insert(caretPlace, composition)));

    const int begin = editor.SelectionBegin();
    // A composition is highlighted in place of a selection: with the caret at 4 and 2 letters
    // composed, from 4 to 6.
    const int end = composed > 0 ? caretPlace + composed : editor.SelectionEnd();
    const bool isCaretLit = Repeat(Time::UnscaledNow() - lastActionTime, blinkSeconds) < blinkSeconds / 2.0f;
    SetShown(placeholder, label->Text().empty());
    SetShown(focusMark, isEditing);
    SetShown(highlight, isEditing && begin < end);
    SetShown(caret, isEditing && isCaretLit && !editor.HasSelection());

    // `place` may equal the number of letters, for a caret at the end, so the layout must have an
    // entry after the last one.
    const auto xAt = [&](int place) {
        return label->Layout().Characters()[place].origin.x - label->GetRect().LocalRect().x;
    };
    if (highlight) {
        highlight->SetAnchoredPosition({xAt(begin), 0.0f});
        highlight->SetSize(horizontalAxis, xAt(end) - xAt(begin));
    }
    // Out of editing, 0 scrolls the text back to its beginning.
    ShowCaret(isEditing ? xAt(caretPlace + (composed > 0 ? compositionCaret : 0)) : 0.0f);
}

// Scrolls the label just far enough to keep the caret in view. In a parent 100 wide, `room` is 98;
// with text 150 wide and the caret at 120, a label at 2 moves to 98 - 120 = -22, which puts the
// caret at 98. The label needs a parent rectangle.
void InputField::ShowCaret(float x) {
    RectTransform& line = label->GetRect();
    const float room = line.ParentRect()->Size().x - caretMargin;
    // Keeps text that got shorter from leaving a gap at its right end: at 110 wide it goes no
    // further left than 98 - 110 = -12. Text that fits stays at the margin.
    const float furthest = std::min(room - label->PreferredWidth(), caretMargin);
    const float shift = Clamp(std::max(line.AnchoredPosition().x, furthest), caretMargin - x,
                              std::max(room, caretMargin) - x);
    line.SetAnchoredPosition({std::min(shift, caretMargin), 0.0f});
    if (!caret)
        return;

    caret->SetAnchoredPosition({x, 0.0f});
    const Canvas* canvas = Canvas::Of(Owner());
    if (isEditing && canvas) {
        focus.SetCaretRect(
            Rect::FromMinMax(caret->LocalToScreenPoint(caret->LocalRect().Min(), canvas->EventCamera()),
                             caret->LocalToScreenPoint(caret->LocalRect().Max(), canvas->EventCamera())));
    }
}

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Selectable>();
    type.Field("text", &InputField::text);
    type.Field("characterLimit", &InputField::characterLimit);
    type.Field("validator", &InputField::validator);
    type.Field("keyboardType", &InputField::keyboardType);
    // The only part that is used without a check; the others may be left out.
    type.Field("label", &InputField::label).Required();
    type.Field("placeholder", &InputField::placeholder);
    type.Field("focusMark", &InputField::focusMark);
    type.Field("caret", &InputField::caret);
    type.Field("highlight", &InputField::highlight);
    type.Field("onValueChanged", &InputField::onValueChanged);
    type.Field("onSubmit", &InputField::onSubmit);
    type.Field("onEndEdit", &InputField::onEndEdit);
    type.Method("SetText", &InputField::SetText);
    type.Method("BeginEditing", &InputField::BeginEditing);
}

} // namespace Engine
