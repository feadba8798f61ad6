/*
 * Turns a line and an amount of time into the label's text. A first walk types as much as the time
 * pays for, alternating between markup and single characters; a second walk, without a limit,
 * writes the remainder inside a transparent colour. Both share one TypingState, so the second goes
 * on where the first stopped, with the same tags open.
 */
#include "game/widgets/typewriter/Typewriting.h"

#include "engine/base/Text.h"

namespace Marovane::UI {

namespace {

constexpr int maxTokenIterations = 16;
constexpr char32_t lastSingleUnitCharacter = 0xFFFF;

class TypewriterGenerator {
public:
    TypewriterGenerator(std::u32string_view line, std::span<const Ref<TokenParser>> tokens, float speed)
        : tokens(tokens), state{.rest = line, .defaultSpeed = speed} {}

    Typewriting Generate(TypingTime time) {
        Type(time);
        // Measured before the transparent span is written, so it marks where the typed part ends,
        // in UTF-8 bytes.
        const std::size_t typedLength = ToUtf8(state.output).size();
        const bool hasReachedEnd = state.rest.empty();

        state.isDone = true;
        state.Write("<color=#00000000>");
        // Placed above the tags still open from the typed part, so CloseAll ends the transparent
        // span before them.
        entered.push_back(nullptr);
        Type(TypingTime::Unlimited());

        CloseAll();
        return {ToUtf8(state.output), typedLength, hasReachedEnd};
    }

private:
    void Type(TypingTime time) {
        while (true) {
            ReadMarkup();

            // Taken out as it is read, so a cost is charged once. When it is met, the loop returns
            // to markup before typing a character.
            if (const std::optional<float> cost = std::exchange(state.pendingCost, std::nullopt)) {
                if (!time.Consume(*cost))
                    return;
            } else if (!TypeCharacter(time)) {
                return;
            }
        }
    }

    bool TypeCharacter(TypingTime& time) {
        // Paid for before it is read: when time runs out, the character is still in the unread
        // text for the second walk.
        if (state.rest.empty() || !time.Consume(state.ParseSpeed()))
            return false;

        // Costs are counted in UTF-16 units, but a character is never cut in two.
        const char32_t character = state.rest.front();
        // A character beyond 0xFFFF takes two units, so at 0.05 seconds each it costs 0.1.
        if (character > lastSingleUnitCharacter && !time.Consume(state.ParseSpeed()))
            return false;

        state.output += character;
        state.rest.remove_prefix(1);
        return true;
    }

    void ReadMarkup() {
        // Another pass follows whenever something was read, since a token earlier in the list may
        // match now. The limit ends a long run of tags after 16 passes, and one character is then
        // typed before markup is read again.
        for (int pass = 0; pass < maxTokenIterations; ++pass) {
            const std::size_t before = state.rest.size();
            for (const Ref<TokenParser>& token : tokens) {
                // Once a token leaves a cost, the tokens after it wait until that is met.
                if (token && !state.pendingCost)
                    Try(*token);
            }

            if (state.rest.size() == before)
                return;
        }
    }

    void Try(const TokenParser& token) {
        if (token.TryEnter(state))
            entered.push_back(&token);
        if (!token.TryExit(state))
            return;

        // A closing tag without an opening one finds no entry and removes nothing.
        const auto latest = std::find(entered.rbegin(), entered.rend(), &token);
        if (latest != entered.rend())
            entered.erase(std::prev(latest.base()));
    }

    void CloseAll() {
        // Newest first, so the closing tags nest properly.
        for (auto token = entered.rbegin(); token != entered.rend(); ++token) {
            if (*token)
                (*token)->Exit(state);
            else
                state.Write("</color>");
        }
    }

    std::span<const Ref<TokenParser>> tokens;
    TypingState state;
    std::vector<const TokenParser*> entered; ///< Null stands for the transparent span.
};

} // namespace

bool TypingTime::Consume(float cost) {
    // Needed apart from the comparison below: a huge cost may overflow the sum to infinity, which
    // is not less than infinity, and the unlimited walk would stop short.
    if (std::isinf(elapsed))
        return true;

    const float total = spent + cost * costFactor;
    // Strictly less, so at zero elapsed time even a free step is refused. With costs of 0.05 and
    // 0.12 elapsed, two steps pass and the third, at 0.15, does not. A refused cost is not added
    // to spent.
    if (!(total < elapsed))
        return false;

    spent = total;
    return true;
}

Typewriting GenerateTypewriting(std::string_view line, std::span<const Ref<TokenParser>> tokens,
                                float secondsPerCharacter, TypingTime time) {
    // The generator keeps only a view of these characters, so they must outlive it.
    const std::u32string characters = ToCodePoints(line);
    return TypewriterGenerator(characters, tokens, secondsPerCharacter).Generate(time);
}

} // namespace Marovane::UI
