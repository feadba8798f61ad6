#pragma once

#include "engine/base/Format.h"
#include "framework/core/text/Stringable.h"
#include "framework/core/values/SerialNumber.h"

#include <optional>
#include <vector>

namespace Marovane::UVS {

/// A line of the active language, or else the words that it was written with.
class LocalizedUnitString : public IStringable {
public:
    LocalizedUnitString(std::string id, std::string defaultValue)
        : id(std::move(id)), defaultValue(std::move(defaultValue)) {}

    std::string Value() const override;
    std::uint32_t Hash() const override { return identity.Hash(); }

private:
    std::string id;
    std::string defaultValue;
    SerialNumber identity;
};

/// The same with its places filled. A line whose places do not fit shows as it was written.
class LocalizedFormatString final : public LocalizedUnitString {
public:
    LocalizedFormatString(std::string id, std::string defaultValue, std::vector<FormatArgument> formatArgs)
        : LocalizedUnitString(std::move(id), std::move(defaultValue)), formatArgs(std::move(formatArgs)) {}

    std::string Value() const override;

private:
    std::vector<FormatArgument> formatArgs;
};

/// The words of an id in the table that the game is written in, whatever language is active.
std::optional<std::string> FindWrittenText(std::string_view id);

/// "unknown text 'x'; the nearest is 'y'".
std::string DescribeUnknownText(std::string_view id);

/// One more than the highest index of a place such as {0} or {2:N0}.
int CountFormatPlaces(std::string_view text);

} // namespace Marovane::UVS
