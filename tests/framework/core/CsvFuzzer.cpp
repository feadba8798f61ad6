// Any text must be read to its end, and every record must survive being quoted and read again.

#include "engine/base/Text.h"
#include "framework/core/io/CsvReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tolvex;

    const std::string text = DecodeText({data, size});
    CsvReader reader(text);
    std::vector<std::string> fields;

    while (reader.ReadRecord(fields)) {
        std::string line;
        for (const std::string& field : fields)
            line += (line.empty() ? "\"" : ",\"") + ReplaceAll(field, "\"", "\"\"") + '"';

        std::vector<std::string> again;
        CsvReader(line).ReadRecord(again);
        if (again != fields)
            std::abort();
    }
    return 0;
}
