/*
 * Feeds fuzzed bytes as a line of text to GenerateTypewriting, with one fixed set of token
 * parsers, and aborts when typing breaks either of two rules. Without a time limit it must reach
 * the end of the line, and what is typed within a shorter time must be a prefix of the whole.
 */
#include "engine/base/Text.h"
#include "game/widgets/typewriter/Typewriting.h"

#include <cstdlib>

using namespace Marovane;
using namespace Marovane::UI;

namespace {

template<class Parser>
Ref<TokenParser> Pair(std::string open, std::string close) {
    const auto parser = std::make_shared<Parser>();
    parser->openTag = std::move(open);
    parser->closeTag = std::move(close);
    parser->hasCloseTag = true;
    return parser;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once and shared by later inputs, so a parser that kept state between lines would make
    // a result depend on earlier ones.
    static const Ref<TokenParser> tokens[] = {std::make_shared<PauseParser>(),
                                              std::make_shared<CurrencyParser>(),
                                              Pair<SpeedParser>("<speed=%>", "</speed>"),
                                              Pair<RichTextParser>("<b>", "</b>"),
                                              Pair<RichTextParser>("<color=%>", "</color>"),
                                              Pair<AliasParser>("[Q]", "%]")};

    const std::string_view line = AsText({data, size});
    const Typewriting whole = GenerateTypewriting(line, tokens, 0.03f, TypingTime::Unlimited());
    if (!whole.hasReachedEnd)
        std::abort();

    // Typing only ever adds to what is there.
    for (const float seconds : {0.0f, 0.1f, 1.0f}) {
        const Typewriting part = GenerateTypewriting(line, tokens, 0.03f, {seconds});
        if (!whole.Typed().starts_with(part.Typed()))
            std::abort();
    }
    return 0;
}
