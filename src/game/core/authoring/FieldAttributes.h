#pragma once

#include "engine/base/TypeId.h"

#include <ranges>
#include <string>
#include <string_view>

namespace Marovane {

// Annotations on authored fields, for the tools that edit and check data. The game itself ignores them.

/// The referenced object must implement an interface.
struct RequireInterfaceAttribute {
    TypeId requiredType;
    bool isLenient = false;
};

/// The referenced asset must be the only one that a search finds.
struct RequireUniqueReference {
    std::string searchString;

    explicit RequireUniqueReference(TypeId searchType) : searchString("t:" + searchType.Name()) {}
};

/// The id in this field must be unique.
struct UniqueIdAttribute {
    std::string childFieldTarget;
    std::string customFilter;
    bool isFlag = false;
};

/// The integer is a mask of navigation areas.
struct NavAreaMaskAttribute {};

/// The referenced object is edited in place.
struct InlineInspectable {};

/// How the key, the description and the text of a localized string are edited.
struct LocalizedStringOptionsAttribute {
    struct IdOpts {
        std::string pattern;
        std::string replacement;
        bool hasReplacement = false;

        static IdOpts None() { return {}; }
        static IdOpts Replace(std::string pattern, std::string replacement) {
            return {std::move(pattern), std::move(replacement), true};
        }
    };

    struct DescOpts {
        bool useDescription = true;
    };

    struct ValueOpts {
        bool multiLine = false;
        int minLineCount = 0;
        int maxLineCount = 0;

        static ValueOpts Default() { return MultiLine(1, 3); }
        static ValueOpts SingleLine() { return {false, 1, 1}; }
        static ValueOpts MultiLine(int min, int max) { return {true, min, max}; }
    };

    IdOpts idOptions;
    DescOpts descriptionOptions;
    ValueOpts valueOptions;
};

enum class WarnType { None, Warn, Error };

struct Validation {
    WarnType type = WarnType::None;
    std::string_view errorMessage;
};

/// The field must be set, and a text or a list must not be empty.
struct RequireNotNullOrEmptyAttribute {
    bool onlyWarn = false;

    template<class T>
    Validation Validate(const T& value) const {
        if (IsPresent(value))
            return {};
        return {onlyWarn ? WarnType::Warn : WarnType::Error, "Unit required field is empty"};
    }

private:
    template<class T>
    static bool IsPresent(const T& value) {
        if constexpr (std::ranges::range<T>)
            return std::ranges::begin(value) != std::ranges::end(value);
        else if constexpr (requires { *value; })
            return value && IsPresent(*value);
        else
            return true;
    }
};

} // namespace Marovane
