/*
 * Feeds a table of texts through CsvReader, record by record until ReadRecord returns false, and
 * compares the whole list with the one expected.
 */
#include "framework/core/io/CsvReader.h"

namespace Tolvex {

TEST(CsvReader, SplitsTextIntoRecords) {
    using Records = std::vector<std::vector<std::string>>;
    const struct {
        const char* name;
        const char* text;
        Records records;
    } cases[] = {
        {"blanks are kept", " a , b", {{" a ", " b"}}},
        {"every kind of line end", "a\nb\rc\r\nd\n", {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"an empty line has no fields", "a\n\nb", {{"a"}, {}, {"b"}}},
        {"a last delimiter adds a field", "a,\nb,", {{"a", ""}, {"b", ""}}},
        {"doubled quotes", "greeting,|Hello, ||friend|||", {{"greeting", "Hello, |friend|"}}},
        {"line ends inside quotes", "|a\r\nb\rc|,d", {{"a\nb\nc", "d"}}},
        {"text after the closing quote", "|a|b|c,d", {{"ab|c", "d"}}},
        {"a quote that never closes", "a,|b\nc,d", {{"a", "b\nc,d"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With the bar as quote, a doubled bar inside quotes stands for one.
        CsvReader reader(c.text, {.quote = '|'});
        Records records;
        // One vector serves every call, so the empty line gives {} only if ReadRecord drops the
        // fields read before it.
        for (std::vector<std::string> fields; reader.ReadRecord(fields);)
            records.push_back(fields);
        EXPECT_EQ(records, c.records);
    }
}

} // namespace Tolvex
