#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tolvex {

struct CsvDialect {
    char delimiter = ',';
    char quote = '"';
};

/// Reads CSV text one record at a time. Any text is accepted.
///
/// A line ends at a line feed, a carriage return or both, and an empty line is a record without fields.
/// A field that begins with the quote runs to the next single one, over line ends if need be; a doubled
/// quote in it stands for one. The text must outlive the reader.
class CsvReader {
public:
    explicit CsvReader(std::string_view text, CsvDialect dialect = {}) : rest(text), dialect(dialect) {}

    /// Replaces the contents of `fields` with the next record. Returns false at the end of the text.
    bool ReadRecord(std::vector<std::string>& fields);

    /// Whether the last record read ran to the end of the text because its quote was never closed.
    bool EndedInsideQuote() const { return endedInsideQuote; }

private:
    std::string ReadField();
    std::string ReadQuoted();
    bool Skip(char character);
    bool SkipLineEnd();

    std::string_view rest;
    CsvDialect dialect;
    bool endedInsideQuote = false;
};

} // namespace Tolvex
