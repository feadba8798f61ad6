#pragma once

#include "engine/scene/assets/Asset.h"
#include "framework/services/localization/LocalizedString.h"

#include <optional>
#include <string>
#include <vector>

namespace Marovane::UI {

class TokenParser;

/// One walk over a line. Tokens are shared assets, so whatever they have to remember is kept here.
struct TypingState {
    struct SpeedOverride {
        const TokenParser* owner;
        float secondsPerCharacter;
    };

    std::u32string_view rest; ///< What has not been read yet.
    std::u32string output{};
    float defaultSpeed = 0.0f;
    std::vector<SpeedOverride> speedOverrides{};

    /// Seconds that must pass before anything more is read.
    std::optional<float> pendingCost{};

    /// True while the part that has not been typed yet is being written.
    bool isDone = false;

    float ParseSpeed() const {
        return speedOverrides.empty() ? defaultSpeed : speedOverrides.back().secondsPerCharacter;
    }

    /// Reads the pattern if it comes next, and answers the text that matched. A '%' stands for one or more
    /// characters up to the one that follows it in the pattern. A to Z match in either case.
    std::optional<std::u32string_view> Take(std::string_view pattern);

    void Write(std::string_view text);
};

/// One kind of markup.
class TokenParser : public Asset {
public:
    // Each of these two reads nothing when it answers false.
    virtual bool TryEnter(TypingState& state) const = 0;
    virtual bool TryExit(TypingState&) const { return false; }

    /// For a token that is still open when the line ends.
    virtual void Exit(TypingState&) const {}
};

/// A tag that costs no time.
class TagParser : public TokenParser {
public:
    std::string openTag = "<color=%>";
    bool hasCloseTag = false;
    std::string closeTag = "</color>";
    bool hasInvisTag = false; ///< Whether `invisTag` stands for it in the untyped part.
    std::string invisTag = "<sprite index=16 color=#00000000>";
    bool emit = true;
    bool emitAfterDone = true;

    static void Describe(TypeBuilder<TagParser>& type);

    bool TryEnter(TypingState& state) const final;
    bool TryExit(TypingState& state) const final;
    void Exit(TypingState& state) const final;

private:
    virtual void OnEnter(TypingState&, std::u32string_view /*matched*/) const {}
    virtual void OnExit(TypingState&) const {}

    bool IsEmitted(const TypingState& state) const { return emit && (!state.isDone || emitAfterDone); }
};

/// Lets a tag of the label through in one piece.
class RichTextParser final : public TagParser {};

class AliasParser final : public TagParser {
public:
    std::string output;
    std::string invisOutput;

    static void Describe(TypeBuilder<AliasParser>& type);

private:
    void OnEnter(TypingState& state, std::u32string_view) const override {
        state.Write(state.isDone ? invisOutput : output);
    }
};

/// Until its close tag, each character costs the seconds that follow the '='.
class SpeedParser final : public TagParser {
    void OnEnter(TypingState& state, std::u32string_view matched) const override;
    void OnExit(TypingState& state) const override;
};

class PauseParser final : public TokenParser {
public:
    std::string format = "[pause=%/]";

    static void Describe(TypeBuilder<PauseParser>& type);
    bool TryEnter(TypingState& state) const override;
};

/// Writes an amount of money whole, in the time of one character.
class CurrencyParser final : public TokenParser {
public:
    std::string format = "[$=%/]";
    LocalizedString outputFormat;
    /// For an amount of exactly one, whose word stands alone: "{0} florin". Without one, outputFormat serves.
    LocalizedString oneFormat;

    static void Describe(TypeBuilder<CurrencyParser>& type);
    bool TryEnter(TypingState& state) const override;
};

} // namespace Marovane::UI
