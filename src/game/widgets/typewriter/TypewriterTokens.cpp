/*
 * Reads the markup of a line, one token at a time. A parser asks TypingState to take its pattern
 * from the front of the unread text; on a match the text is consumed, and the parser writes
 * output, changes the speed or leaves a pending cost. The parsers themselves stay unchanged, so
 * one can serve many walks. Numbers inside tags go through NumberIn.
 */
#include "game/widgets/typewriter/TypewriterTokens.h"

#include "engine/base/Text.h"

#include <utf8proc.h>

namespace Marovane::UI {

namespace {

constexpr char32_t wildcard = U'%';

char32_t Fold(char32_t letter) {
    return letter >= U'A' && letter <= U'Z' ? letter - U'A' + U'a' : letter;
}

// Matches at the start of the text only, and answers how many characters were used: "<color=%>" on
// "<color=red>Hi" gives 11.
std::optional<std::size_t> MatchLength(std::u32string_view text, std::u32string_view pattern) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != wildcard) {
            if (length == text.size() || Fold(text[length++]) != Fold(pattern[i]))
                return std::nullopt;
            continue;
        }

        // The wildcard runs to the first occurrence of the next pattern character, which is
        // searched for exactly, without folding case. It fails on an empty run, as in "<color=>",
        // and also when it ends the pattern, since nothing then marks its end.
        const std::size_t end = i + 1 < pattern.size() ? text.find(pattern[i + 1], length) : text.npos;
        if (end == text.npos || end == length)
            return std::nullopt;
        length = end;
    }
    return length;
}

bool IsDigit(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character)) == UTF8PROC_CATEGORY_ND;
}

// The digits of every script lie in runs of ten, from zero up.
int ValueOfDigit(char32_t digit) {
    int distance = 0;
    while (IsDigit(digit - distance - 1))
        ++distance;
    // Some runs touch each other, as the mathematical digits do, so the count back may cross
    // several; the remainder gives the place within its own run.
    return distance % 10;
}

/// The digits after the first '='. A comma is a decimal point, and signs are not read.
float NumberIn(std::u32string_view tag) {
    double number = 0.0;
    int decimals = 0;
    bool hitDelimiter = false;

    // Without a '=' the view is empty and the result is 0.
    for (const char32_t character : tag.substr(std::min(tag.find(U'='), tag.size()))) {
        if (IsDigit(character)) {
            number = number * 10.0 + ValueOfDigit(character);
            // Every digit after the first delimiter is a decimal, so "1.25" is read as 125 with
            // two decimals, and "1,000" is 1, not a thousand.
            decimals += hitDelimiter ? 1 : 0;
        } else if (character == U'.' || character == U',') {
            hitDelimiter = true;
        }
    }

    for (int i = 0; i < decimals; ++i)
        number /= 10.0;
    // Limited before the cast, because a double beyond the range of float has no defined
    // conversion.
    return static_cast<float>(std::min<double>(number, std::numeric_limits<float>::max()));
}

} // namespace

std::optional<std::u32string_view> TypingState::Take(std::string_view pattern) {
    // A pattern of fewer than two bytes matches nothing, so a tag left empty has no effect.
    if (pattern.size() < 2 || rest.empty())
        return std::nullopt;

    // Nearly every attempt fails at once, and is spared the decoding.
    const char32_t first = static_cast<unsigned char>(pattern.front());
    // A byte from 0x80 up is only part of a character and cannot be compared yet; such patterns go
    // on to the full match.
    if (first < 0x80 && first != wildcard && Fold(first) != Fold(rest.front()))
        return std::nullopt;

    const std::optional<std::size_t> length = MatchLength(rest, ToCodePoints(pattern));
    if (!length)
        return std::nullopt;

    // A view into the line itself, so it stays valid after the prefix is removed, for as long as
    // the line's characters live.
    const std::u32string_view matched = rest.substr(0, *length);
    rest.remove_prefix(*length);
    return matched;
}

void TypingState::Write(std::string_view text) {
    output += ToCodePoints(text);
}

void TagParser::Describe(TypeBuilder<TagParser>& type) {
    type.Field("openTag", &TagParser::openTag);
    type.Field("hasCloseTag", &TagParser::hasCloseTag);
    type.Field("closeTag", &TagParser::closeTag);
    type.Field("hasInvisTag", &TagParser::hasInvisTag);
    type.Field("invisTag", &TagParser::invisTag);
    type.Field("emit", &TagParser::emit);
    type.Field("emitAfterDone", &TagParser::emitAfterDone);
}

bool TagParser::TryEnter(TypingState& state) const {
    const auto matched = state.Take(openTag);
    if (!matched)
        return false;

    // In the untyped part the substitute takes the tag's place; elsewhere the tag is copied as it
    // was written, wildcard text included.
    if (IsEmitted(state) && hasInvisTag && state.isDone)
        state.Write(invisTag);
    else if (IsEmitted(state))
        state.output += *matched;

    // Runs even if the tag was not emitted, so a tag can act without showing. It comes after the
    // tag's own text, which puts an alias's output behind it.
    OnEnter(state, *matched);
    return true;
}

bool TagParser::TryExit(TypingState& state) const {
    const auto matched = hasCloseTag ? state.Take(closeTag) : std::nullopt;
    if (!matched)
        return false;

    if (IsEmitted(state))
        state.output += *matched;

    OnExit(state);
    return true;
}

void TagParser::Exit(TypingState& state) const {
    // Nothing is taken from the line here: it ended with the tag open, so the closing text comes
    // from the field.
    if (hasCloseTag && emit)
        state.Write(closeTag);

    OnExit(state);
}

void AliasParser::Describe(TypeBuilder<AliasParser>& type) {
    type.Base<TagParser>();
    type.Field("output", &AliasParser::output);
    type.Field("invisOutput", &AliasParser::invisOutput);
}

void SpeedParser::OnEnter(TypingState& state, std::u32string_view matched) const {
    state.speedOverrides.push_back({this, NumberIn(matched)});
}

void SpeedParser::OnExit(TypingState& state) const {
    auto& overrides = state.speedOverrides;
    // Searches from the newest entry, so nested uses of one token close from the inside out.
    // Overrides of other tokens stay: with A at 0.1 and then B at 0.2, closing A leaves 0.2 in
    // force.
    const auto latest = std::find_if(overrides.rbegin(), overrides.rend(),
                                     [this](const auto& entry) { return entry.owner == this; });
    // A reverse iterator's base lies one past its element, hence the step back.
    if (latest != overrides.rend())
        overrides.erase(std::prev(latest.base()));
}

void PauseParser::Describe(TypeBuilder<PauseParser>& type) {
    type.Field("format", &PauseParser::format);
}

bool PauseParser::TryEnter(TypingState& state) const {
    const auto matched = state.Take(format);
    // Writes nothing; the number only becomes time that must pass before reading goes on.
    if (matched)
        state.pendingCost = NumberIn(*matched);
    return matched.has_value();
}

void CurrencyParser::Describe(TypeBuilder<CurrencyParser>& type) {
    type.Field("format", &CurrencyParser::format);
    type.Field("outputFormat", &CurrencyParser::outputFormat);
    type.Field("oneFormat", &CurrencyParser::oneFormat);
}

bool CurrencyParser::TryEnter(TypingState& state) const {
    const auto matched = state.Take(format);
    if (!matched)
        return false;

    const float amount = NumberIn(*matched);
    // Either a localization id or a plain text counts as having the form.
    const bool hasOneFormat = !oneFormat.Id().empty() || !oneFormat.NonLocalizedValue().empty();
    state.Write((amount == 1.0f && hasOneFormat ? oneFormat : outputFormat).WithFormat(amount));
    // The amount is in the output before its cost is met, so it appears at once and the wait falls
    // on what follows.
    state.pendingCost = state.ParseSpeed();
    return true;
}

} // namespace Marovane::UI
