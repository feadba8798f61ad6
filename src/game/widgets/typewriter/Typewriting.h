#pragma once

#include "game/widgets/typewriter/TypewriterTokens.h"

#include <span>

namespace Marovane::UI {

/// The time that one walk over a line may spend.
struct TypingTime {
    float elapsed = 0.0f;
    float costFactor = 1.0f; ///< Of the language.
    float spent = 0.0f;

    static TypingTime Unlimited() { return {.elapsed = std::numeric_limits<float>::infinity()}; }

    /// Succeeds only while more than the cost is left, and otherwise takes nothing.
    bool Consume(float cost);
};

/// A line at one moment of being typed.
struct Typewriting {
    std::string output;          ///< The typed part, and then the rest inside a transparent span.
    std::size_t typedLength = 0; ///< In bytes.
    bool hasReachedEnd = false;

    std::string_view Typed() const { return std::string_view(output).substr(0, typedLength); }
};

/// Walks the line from its start for as long as the time lasts. Markup that no token matches is plain text.
Typewriting GenerateTypewriting(std::string_view line, std::span<const Ref<TokenParser>> tokens,
                                float secondsPerCharacter, TypingTime time);

} // namespace Marovane::UI
