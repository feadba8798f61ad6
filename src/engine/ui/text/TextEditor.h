#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A text being edited, with its caret and selection. Places are gaps between characters, from 0 to the
/// text's length. It knows nothing of keys or of how the text is shown.
class TextEditor {
public:
    enum class Step { Letter, Word, All };

    const std::u32string& Characters() const { return characters; }

    /// Replaces the text and puts the caret at its end.
    void Reset(std::u32string text);

    int Length() const { return static_cast<int>(characters.size()); }
    int Caret() const { return caret; }
    int SelectionBegin() const { return std::min(caret, anchor); }
    int SelectionEnd() const { return std::max(caret, anchor); }
    bool HasSelection() const { return caret != anchor; }
    std::u32string_view Selection() const;

    void PlaceCaret(int place, bool extendsSelection);
    void SelectAll();
    void SelectWordAt(int place);

    /// The direction is -1 or +1.
    void Move(int direction, Step step, bool extendsSelection);

    /// Removes the selection or, when there is none, one step from the caret.
    void Erase(int direction, Step step);
    void EraseSelection();

    /// Takes the selection's place.
    void Insert(char32_t character);

private:
    int PlaceAfter(int place, int direction, Step step) const;

    /// Passes the characters that are blank, or those that are not.
    int Skip(int place, int direction, bool blanks) const;

    std::u32string characters;
    int caret = 0;
    int anchor = 0;
};

} // namespace Engine
