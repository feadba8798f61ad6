#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// A broken pattern, or one that names an argument that was not given.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FormatArgument {
    FormatArgument() = default;
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(char letter) : value(std::string(1, letter)) {}
    FormatArgument(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}

    template<std::signed_integral Integer>
    FormatArgument(Integer number) : value(std::int64_t{number}) {}

    template<std::unsigned_integral Integer>
    FormatArgument(Integer number) : value(std::uint64_t{number}) {}

    bool operator==(const FormatArgument&) const = default;

    std::variant<std::string, std::int64_t, std::uint64_t, float, double> value;
};

/// Fills a pattern that is only known at run time, as a translated text is. Code uses fmt for its own.
///
/// A place is {index[,width][:style]}, and a doubled brace stands for itself. A negative width pads on the
/// right. Styles are F, N, P, D and X with a number of digits, or a picture such as "0.00" or "#,##0". Spare
/// arguments are ignored. Throws FormatError.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template<class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

/// One value in one style, as it would fill a place.
std::string FormatValue(const FormatArgument& argument, std::string_view style = {});

} // namespace Engine
