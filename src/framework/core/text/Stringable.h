#pragma once

#include "framework/core/values/SerialNumber.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Tolvex {

/// A text that is asked for its words when it is shown, so that it can follow the language.
/// Fields and parameters hold one through Stringable.
class IStringable {
public:
    virtual ~IStringable() = default;

    virtual std::string Value() const = 0;

    /// False for "no text at all", which reads as the empty string but is not the same thing.
    virtual bool HasText() const { return true; }

    /// By default a text equals only itself.
    virtual bool Equals(const IStringable& other) const { return this == &other; }

    /// Changes when the words may have changed; screens compare it every frame, so it must not allocate.
    /// Equal texts can hash differently: never key a container with it.
    virtual std::uint32_t Hash() const;
};

/// Words that are the same in every language.
class ConstString final : public IStringable {
public:
    explicit ConstString(std::string text = {}) : text(std::move(text)) {}

    std::string Value() const override { return text; }
    bool Equals(const IStringable& other) const override;

    /// A new text is a change even with the same words: a line that is said twice is typed out twice.
    std::uint32_t Hash() const override { return identity.Hash(); }

private:
    std::string text;
    SerialNumber identity;
};

/// Holds any kind of text by value, or none. Copies share the text, which is immutable.
class Stringable {
public:
    Stringable() = default;
    Stringable(std::shared_ptr<const IStringable> text) : text(std::move(text)) {}

    template<std::derived_from<IStringable> T>
    Stringable(T text) : text(std::make_shared<const T>(std::move(text))) {}

    /// Whether a text is held. A NullString counts as one.
    explicit operator bool() const { return text != nullptr; }
    const IStringable* Get() const { return text.get(); }

    /// The empty string when no text is held.
    std::string Value() const { return text ? text->Value() : std::string(); }
    bool HasText() const { return text && text->HasText(); }
    std::uint32_t Hash() const { return text ? text->Hash() : 0; }

    bool operator==(const Stringable& other) const;

private:
    std::shared_ptr<const IStringable> text;
};

class EmptyString final : public IStringable {
public:
    static const Stringable& Constant();

    std::string Value() const override { return {}; }

private:
    EmptyString() = default;
};

class NullString final : public IStringable {
public:
    static const Stringable& Constant();

    std::string Value() const override { return {}; }
    bool HasText() const override { return false; }

private:
    NullString() = default;
};

namespace StringableUtil {

inline std::string ValueOrDefault(const Stringable& text) {
    return text.Value();
}

} // namespace StringableUtil

} // namespace Tolvex
