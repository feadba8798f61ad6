#pragma once

namespace Engine::Unicode {

/// The general categories, in the order of the Unicode character database.
enum class Category {
    OtherNotAssigned,
    UppercaseLetter,
    LowercaseLetter,
    TitlecaseLetter,
    ModifierLetter,
    OtherLetter,
    NonSpacingMark,
    SpacingCombiningMark,
    EnclosingMark,
    DecimalDigitNumber,
    LetterNumber,
    OtherNumber,
    ConnectorPunctuation,
    DashPunctuation,
    OpenPunctuation,
    ClosePunctuation,
    InitialQuotePunctuation,
    FinalQuotePunctuation,
    OtherPunctuation,
    MathSymbol,
    CurrencySymbol,
    ModifierSymbol,
    OtherSymbol,
    SpaceSeparator,
    LineSeparator,
    ParagraphSeparator,
    Control,
    Format,
    Surrogate,
    PrivateUse,
};

Category CategoryOf(char32_t character);

/// Spaces, line ends and control characters: whatever leaves no ink.
bool IsBlank(char32_t character);

/// Whether a caret may stand between the two, which it may not inside a letter with its accents.
bool IsGraphemeBoundary(char32_t before, char32_t after);

} // namespace Engine::Unicode
