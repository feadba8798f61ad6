#pragma once

#include "framework/core/io/CsvReader.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tolvex::Services {

class ILocalizationMapProvider;

/// Where a language table holds what. Columns count from 0.
struct LanguageTableFormat {
    CsvDialect dialect;
    int idColumn = 0;
    int valueColumn = 1;
};

/// Adds every record of the table to `destination`; there is no header.
/// A record that lacks one of the two columns, as an empty line does, is logged and skipped.
void ReadLanguageTable(std::string_view table, const LanguageTableFormat& format,
                       ILocalizationMapProvider& destination);

/// The first text of `id` in the table, if it has a text that is not empty. Bad records are passed over
/// without a word: reading the table for its texts reports them.
std::optional<std::string> FindInLanguageTable(std::string_view table, const LanguageTableFormat& format,
                                               std::string_view id);

} // namespace Tolvex::Services
