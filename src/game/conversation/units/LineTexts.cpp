/*
 * Turns text ids into words, either through the localizer for the active language or from one
 * written table shared through Global. The string classes look their words up each time Value is
 * called, while the free functions serve graphs that check ids and count places as they are set
 * up.
 */
#include "game/conversation/units/LineTexts.h"

#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/scene/assets/Assets.h"
#include "engine/scene/assets/TextAsset.h"
#include "framework/core/io/CsvReader.h"
#include "framework/services/localization/Localizer.h"

#include <map>

namespace Marovane::UVS {
namespace {

/// Graphs are checked against it as they load, which may be before there is any localizer.
struct WrittenTexts {
    WrittenTexts() {
        const std::string table = Assets::Load<TextAsset>("languages/en-gb.csv")->Text();
        CsvReader reader(table);
        for (std::vector<std::string> row; reader.ReadRecord(row);) {
            // Rows without a second cell are skipped. If an id occurs twice, try_emplace keeps the
            // first row.
            if (row.size() > 1)
                byId.try_emplace(row[0], row[1]);
        }
    }

    // The transparent comparison lets FindWrittenText search by string_view without building a
    // string.
    std::map<std::string, std::string, std::less<>> byId;
};

} // namespace

std::string LocalizedUnitString::Value() const {
    const auto translated = Localizer::LocalizeText(id);
    return translated.IsValid() ? translated.Data() : defaultValue;
}

std::string LocalizedFormatString::Value() const {
    const std::string pattern = LocalizedUnitString::Value();
    try {
        return FormatList(pattern, formatArgs);
    } catch (const FormatError&) {
        return pattern;
    }
}

std::optional<std::string> FindWrittenText(std::string_view id) {
    const auto& byId = Global<WrittenTexts>().byId;
    const auto found = byId.find(id);
    return found == byId.end() ? std::nullopt : std::optional(found->second);
}

std::string DescribeUnknownText(std::string_view id) {
    std::vector<std::string> known;
    for (const auto& [knownId, text] : Global<WrittenTexts>().byId)
        known.push_back(knownId);
    return DescribeUnknownName("text", id, known);
}

int CountFormatPlaces(std::string_view text) {
    // A larger number is a slip of the pen, and must not make that many ports.
    constexpr int highestIndex = 99;

    int count = 0;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::string_view inside = text.substr(open + 1);
        // Only the digits right after the brace are read, so "{2:N0}" yields index 2 and a count
        // of 3. The highest index decides, not the number of places: "{0} {2}" also gives 3. An
        // unclosed "{5" is not counted.
        const auto index = ParseInteger(inside.substr(0, inside.find_first_not_of("0123456789")));
        if (index && *index <= highestIndex && inside.find('}') != std::string::npos)
            count = std::max(count, static_cast<int>(*index) + 1);
    }
    return count;
}

} // namespace Marovane::UVS
