/*
 * Turns the text of a table into id and text pairs, one record at a time, and hands each usable
 * pair to the destination.
 */
#include "framework/services/localization/LanguageTable.h"

#include "engine/base/Log.h"
#include "framework/services/localization/ILocalizationProvider.h"

#include <fmt/ranges.h>

namespace Tolvex::Services {

void ReadLanguageTable(std::string_view table, const LanguageTableFormat& format,
                       ILocalizationMapProvider& destination) {
    CsvReader reader(table, format.dialect);
    std::vector<std::string> fields;
    // With the text in column 3, a record of two fields fails this test, as does any negative
    // column.
    const auto hasColumn = [&](int column) { return column >= 0 && column < std::ssize(fields); };

    // Counts records from 0, skipped ones included, so a logged row need not be a line number.
    for (int row = 0; reader.ReadRecord(fields); ++row) {
        if (!hasColumn(format.idColumn) || !hasColumn(format.valueColumn)) {
            Log::Error("Load error on row: {} '{}' (expected the id in column {} and the text in column {})",
                       row, fmt::join(fields, ", "), format.idColumn, format.valueColumn);
            continue;
        }

        if (reader.EndedInsideQuote())
            Log::Warning("The quote opened on row {} is never closed, so its text takes in the rest", row);

        destination.Add(fields[format.idColumn], fields[format.valueColumn]);
    }
}

} // namespace Tolvex::Services
