#include "Harness.h"
#include "framework/services/localization/LanguageTable.h"
#include "framework/services/localization/LocalizationMapProviders.h"

namespace Marovane::Bench {
namespace {

/// Loads a table of so many rows into an empty map, as a switch of language does within one frame.
Work LoadTableOf(int rows) {
    std::string table;
    for (int row = 0; row < rows; ++row)
        table +=
            fmt::format("line-{0},\"Well, \"\"number {0}\"\" has a certain something about it.\"\n", row);

    return [table] {
        DictionaryLocalizationMapProvider map;
        ReadLanguageTable(table, {}, map);
        benchmark::DoNotOptimize(map);
    };
}

void LoadLanguage(benchmark::State& state) {
    Time(state, LoadTableOf(10'000));
    ReportGrowth(state, LoadTableOf(1'000), LoadTableOf(10'000));
}

} // namespace

MAROVANE_BENCHMARK("Services/LoadLanguage", LoadLanguage);

} // namespace Marovane::Bench
