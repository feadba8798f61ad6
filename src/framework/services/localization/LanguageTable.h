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

} // namespace Tolvex::Services
