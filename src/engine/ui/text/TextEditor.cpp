/*
 * Edits a text by means of two places in it, the caret and the anchor, with the selection between
 * them in either order. Move and the edits set the caret through PlaceCaret, which keeps it within
 * the text. Erasing without a selection first selects one step, then removes it like any other
 * selection.
 */
#include "engine/ui/text/TextEditor.h"

#include "engine/ui/text/Unicode.h"

#include <algorithm>

namespace Engine {

void TextEditor::Reset(std::u32string text) {
    characters = std::move(text);
    PlaceCaret(Length(), false);
}

std::u32string_view TextEditor::Selection() const {
    return std::u32string_view(characters).substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void TextEditor::PlaceCaret(int place, bool extendsSelection) {
    caret = std::clamp(place, 0, Length());
    if (!extendsSelection)
        anchor = caret;
}

void TextEditor::SelectAll() {
    anchor = 0;
    caret = Length();
}

void TextEditor::SelectWordAt(int place) {
    PlaceCaret(place, false);
    // Between two blanks both searches stop at once, and nothing is selected.
    anchor = Skip(caret, -1, false);
    caret = Skip(caret, +1, false);
}

void TextEditor::Move(int direction, Step step, bool extendsSelection) {
    // A letter step only drops the selection, to the side it points at: with 1 to 3 selected, left
    // gives 1 and right gives 3.
    if (HasSelection() && !extendsSelection && step == Step::Letter)
        PlaceCaret(direction < 0 ? SelectionBegin() : SelectionEnd(), false);
    else
        PlaceCaret(PlaceAfter(caret, direction, step), extendsSelection);
}

void TextEditor::Erase(int direction, Step step) {
    if (!HasSelection())
        Move(direction, step, true);
    EraseSelection();
}

void TextEditor::EraseSelection() {
    characters.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    PlaceCaret(SelectionBegin(), false);
}

void TextEditor::Insert(char32_t character) {
    EraseSelection();
    characters.insert(characters.begin() + caret, character);
    PlaceCaret(caret + 1, false);
}

int TextEditor::PlaceAfter(int place, int direction, Step step) const {
    if (step == Step::All)
        return direction < 0 ? 0 : Length();
    // Blanks first, then the word: in "one two" a step right from 3 ends at 7, and a step left
    // from 4 ends at 0.
    if (step == Step::Word)
        return Skip(Skip(place, direction, true), direction, false);

    place += direction;
    // Goes on until a caret may stand here, so that a letter is not parted from its accents. Both
    // ends of the text stop the loop before it reads outside.
    while (place > 0 && place < Length() &&
           !Unicode::IsGraphemeBoundary(characters[place - 1], characters[place]))
        place += direction;
    return std::clamp(place, 0, Length());
}

int TextEditor::Skip(int place, int direction, bool blanks) const {
    for (;; place += direction) {
        // The character to pass lies before the gap when going back and after it when going
        // forward.
        const int next = direction < 0 ? place - 1 : place;
        if (next < 0 || next >= Length() || Unicode::IsBlank(characters[next]) != blanks)
            return place;
    }
}

} // namespace Engine
