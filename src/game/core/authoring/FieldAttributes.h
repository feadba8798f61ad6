#pragma once

#include "engine/base/Log.h"
#include "engine/base/TypeId.h"
#include "engine/scene/data/TypeBuilder.h"

#include <functional>
#include <ranges>
#include <string>
#include <string_view>

namespace Marovane {

// Annotations on authored fields. Those that say how a field is edited or searched are for the tools that edit data,
// and the game ignores them; loading holds data to the validators below them.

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

/// How the key, the description and the text of a localized string are edited. Each form starts from no id
/// options, a description in use and no value options.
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

    explicit LocalizedStringOptionsAttribute(bool useDescription) : descriptionOptions{useDescription} {}
    LocalizedStringOptionsAttribute(bool useDescription, int minLineCount, int maxLineCount)
        : descriptionOptions{useDescription},
          valueOptions(ValueOpts::MultiLine(minLineCount, maxLineCount)) {}
    LocalizedStringOptionsAttribute(bool useDescription, std::string pattern, std::string replacement)
        : idOptions(IdOpts::Replace(std::move(pattern), std::move(replacement))),
          descriptionOptions{useDescription} {}
    LocalizedStringOptionsAttribute(bool useDescription, int minLineCount, int maxLineCount,
                                    std::string pattern, std::string replacement)
        : idOptions(IdOpts::Replace(std::move(pattern), std::move(replacement))),
          descriptionOptions{useDescription},
          valueOptions(ValueOpts::MultiLine(minLineCount, maxLineCount)) {}

    IdOpts idOptions;
    DescOpts descriptionOptions;
    ValueOpts valueOptions;
};

enum class WarnType { None, Warn, Error };

struct Validation {
    WarnType type = WarnType::None;
    std::string_view errorMessage;
};

/// An annotation that checks the value of the field that it is on.
class ValidatorAttribute {
public:
    virtual ~ValidatorAttribute() = default;

    /// `value` is the field's own, of the field's type.
    virtual Validation Validate(const void* value) const = 0;
};

/// The field must be set, and a text or a list must not be empty.
class RequireNotNullOrEmptyAttribute final : public ValidatorAttribute {
public:
    bool onlyWarn = false;

    /// For a field whose value is a T.
    template<class T>
    static RequireNotNullOrEmptyAttribute For(bool onlyWarn = false) {
        RequireNotNullOrEmptyAttribute attribute;
        attribute.onlyWarn = onlyWarn;
        attribute.isPresent = [](const void* value) { return IsPresent(*static_cast<const T*>(value)); };
        return attribute;
    }

    template<class T>
    Validation Validate(const T& value) const {
        return Judge(IsPresent(value));
    }

    Validation Validate(const void* value) const override { return Judge(!isPresent || isPresent(value)); }

private:
    Validation Judge(bool isPresent) const {
        if (isPresent)
            return {};
        return {onlyWarn ? WarnType::Warn : WarnType::Error, "Unit required field is empty"};
    }

    template<class T>
    static bool IsPresent(const T& value) {
        if constexpr (std::ranges::range<T>)
            return std::ranges::begin(value) != std::ranges::end(value);
        else if constexpr (requires { *value; })
            return value && IsPresent(*value);
        else
            return true;
    }

    std::function<bool(const void*)> isPresent;
};

namespace Authoring {

template<class T>
inline constexpr bool isHandle = false;
template<class T>
inline constexpr bool isHandle<Handle<T>> = true;

/// Marks a field that data must give and must not leave empty, and lets loading hold data to it: an empty
/// value is an error of the data, named with its file and line, or a warning where `onlyWarn` is set. A
/// reference to an object in the same data is only required to be written, since it is found after the field
/// is read.
template<class Value>
FieldBuilder<Value> RequireNotNullOrEmpty(FieldBuilder<Value> field, bool onlyWarn = false) {
    const auto attribute = RequireNotNullOrEmptyAttribute::For<Value>(onlyWarn);
    field.Required().Annotate(attribute);
    if constexpr (!isHandle<Value>) {
        field.Validate([attribute](const Value& value) -> std::string {
            const Validation validation = attribute.Validate(&value);
            if (validation.type == WarnType::Warn)
                Log::Warning("A field that should be filled in is empty: {}", validation.errorMessage);
            return validation.type == WarnType::Error ? std::string(validation.errorMessage) : "";
        });
    }
    return field;
}

} // namespace Authoring

} // namespace Marovane
