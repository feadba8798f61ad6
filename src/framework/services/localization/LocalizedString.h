#pragma once

#include "engine/base/Format.h"
#include "engine/scene/data/TypeBuilder.h"
#include "framework/core/text/Stringable.h"

#include <string>

namespace Tolvex::Services {

/// A text that translators can find: it has an id, an original wording and a note for them.
class ILocalizedString : public IStringable {
public:
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string value) = 0;

    /// The id, unless another key was given.
    virtual const std::string& SortKey() const = 0;
    virtual void SetSortKey(std::string value) = 0;

    virtual std::string NonLocalizedValue() const = 0;
    virtual void SetNonLocalizedValue(std::string value) = 0;

    virtual const std::string& Description() const = 0;
    virtual void SetDescription(std::string value) = 0;
};

/// A text id with the words to show when the active language lacks it.
/// In data: `{id: menu-play, baseValue: Play}`.
class LocalizedString final : public ILocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string id, std::string baseValue)
        : baseValue(std::move(baseValue)), id(std::move(id)) {}

    /// A text that has no words yet. Without an id it gets a new GUID.
    static LocalizedString FromDescription(std::string description, std::string id = {});

    std::string Value() const override;

    /// Value() as a pattern such as "{0} of {1:F2}". One that does not fit is logged and returned unfilled.
    template<class... Args>
    std::string WithFormat(const Args&... arguments) const {
        return WithFormatList(std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
    }
    std::string WithFormatList(std::span<const FormatArgument> arguments) const;

    /// By id alone.
    bool Equals(const IStringable& other) const override;
    bool operator==(const LocalizedString& other) const { return id == other.id; }

    /// Follows the id, the base value and the active language, so that screens redraw after a switch.
    std::uint32_t Hash() const override;

    const std::string& Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }

    const std::string& SortKey() const override { return sortKey.empty() ? id : sortKey; }
    void SetSortKey(std::string value) override { sortKey = std::move(value); }

    std::string NonLocalizedValue() const override { return baseValue; }
    void SetNonLocalizedValue(std::string value) override { baseValue = std::move(value); }

    const std::string& Description() const override { return description; }
    void SetDescription(std::string value) override { description = std::move(value); }

    static void Describe(TypeBuilder<LocalizedString>& type);

private:
    std::string baseValue;
    std::string id;
    std::string sortKey;
    std::string description;
};

} // namespace Tolvex::Services

/// In data, a Stringable is a LocalizedString, or bare words for a text that is never translated.
template<>
struct Engine::Codec<Tolvex::Stringable> {
    static void Read(const DataNode& node, Tolvex::Stringable& text, DataReader& reader);
};
