/*
 * Takes records off the front of a view that shrinks as it is read, so what remains is also the
 * position. The Skip methods take something only if it comes next, and their result steers the
 * reading.
 */
#include "framework/core/io/CsvReader.h"

#include <algorithm>

namespace Tolvex {

bool CsvReader::ReadRecord(std::vector<std::string>& fields) {
    fields.clear();
    if (rest.empty())
        return false;
    if (SkipLineEnd())
        return true;

    // A delimiter always promises another field, so "a," gives "a" and an empty one.
    do {
        fields.push_back(ReadField());
    } while (Skip(dialect.delimiter));

    SkipLineEnd();
    return true;
}

std::string CsvReader::ReadField() {
    std::string field = Skip(dialect.quote) ? ReadQuoted() : std::string();

    const auto end = std::ranges::find_if(rest, [this](char character) {
        return character == dialect.delimiter || character == '\n' || character == '\r';
    });
    // Text after a closing quote joins the field: "ab"c gives abc.
    field.append(rest.begin(), end);
    rest = {end, rest.end()};
    return field;
}

std::string CsvReader::ReadQuoted() {
    std::string field;
    while (!rest.empty()) {
        if (Skip(dialect.quote)) {
            if (!Skip(dialect.quote))
                return field;
            field += dialect.quote;
        } else if (SkipLineEnd()) {
            // Any kind of line end inside quotes becomes a line feed.
            field += '\n';
        } else {
            field += rest.front();
            rest.remove_prefix(1);
        }
    }

    endedInsideQuote = true;
    return field;
}

bool CsvReader::Skip(char character) {
    if (!rest.starts_with(character))
        return false;

    rest.remove_prefix(1);
    return true;
}

bool CsvReader::SkipLineEnd() {
    // Both are tried, in this order, so that a pair counts as one line end.
    const bool carriageReturn = Skip('\r');
    const bool lineFeed = Skip('\n');
    return carriageReturn || lineFeed;
}

} // namespace Tolvex
