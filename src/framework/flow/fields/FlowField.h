#pragma once

#include "engine/base/Event.h"
#include "framework/flow/fields/ExposedValue.h"
#include "framework/flow/fields/FieldRef.h"
#include "framework/flow/fields/SharedArray.h"
#include "framework/flow/fields/Trigger.h"
#include "framework/services/localization/LocalizedString.h"
#include "framework/services/results/DataFetchRequest.h"

// The kinds of field that a screen can have. The kind follows from the C++ type.

namespace Tolvex::Flow {

/// Says that something happened, and so has no value to author or to copy.
template<class T>
concept FlowSignal = isInstanceOf<T, Event> || isInstanceOf<T, Trigger> || isInstanceOf<T, EventQueue>;

/// A copy of one would be of no use: bindings work on the screen's own.
template<class T>
concept SharedFlowValue = FlowSignal<T> || isInstanceOf<T, ExposedValue>;

/// What bindings may write back: flags, numbers and records. Texts, pictures and whole lists are the owner's.
template<class T>
concept WritableFlowValue =
    !(SharedFlowValue<T> || isInstanceOf<T, std::vector> || isInstanceOf<T, SharedArray> ||
      isInstanceOf<T, std::shared_ptr> || std::same_as<T, std::string> || std::same_as<T, Stringable> ||
      std::derived_from<T, IStringable>);

/// How a value reads in a label.
template<class T>
FormatArgument ToFormatArgument(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>)
        return value;
    else if constexpr (std::is_enum_v<T>)
        return EnumName(value);
    else if constexpr (std::same_as<T, Stringable> || std::derived_from<T, IStringable>)
        return value.Value();
    else if constexpr (isInstanceOf<T, Services::DataFetchRequest>)
        return ToFormatArgument(value.BestData());
    else if constexpr (isInstanceOf<T, ExposedValue>)
        return ToFormatArgument(value.value);
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else
        return TypeId::Of<T>().Name();
}

enum class WriteBack { Allowed, Refused };

/// One member of a FlowObject, seen without its type, with what is remembered of its former value.
class FlowField {
public:
    FlowField(std::string_view name, AnyRef value, WriteBack writeBack)
        : ref(name), value(value), writeBack(writeBack) {}
    virtual ~FlowField() = default;

    virtual void CheckMarkDirty(FlowChanges& changes) = 0;
    virtual void ResetTrigger() {}

    /// Only a list that is compared element by element has one.
    virtual std::optional<int> GroupCount() const { return std::nullopt; }

    /// Of the whole value, or of an element. None for an element of what is not a list.
    virtual std::optional<FormatArgument> Text(std::optional<int> index) const = 0;

    virtual void Read(const DataNode& node, DataReader& reader) = 0;
    virtual void CopyFrom(const FlowField& original, const CloneMap& clones) = 0;

    const FieldRef ref;
    const AnyRef value;
    const WriteBack writeBack;
};

/// What all kinds do alike.
template<class T>
class TypedFlowField : public FlowField {
public:
    TypedFlowField(std::string_view name, T& member, WriteBack writeBack)
        : FlowField(name, AnyRef::To(member), writeBack) {}

    std::optional<FormatArgument> Text(std::optional<int> index) const override {
        if (!index)
            return ToFormatArgument(Member());

        if constexpr (isInstanceOf<T, std::vector> || isInstanceOf<T, SharedArray>)
            return ToFormatArgument<typename T::value_type>(Member().at(*index));
        return std::nullopt;
    }

    void Read(const DataNode& node, DataReader& reader) override { ReadValue(node, Member(), reader); }

    void CopyFrom(const FlowField& original, const CloneMap& clones) override {
        if constexpr (!FlowSignal<T>)
            CopyValue(*original.value.As<T>(), Member(), clones);
    }

protected:
    T& Member() const { return *static_cast<T*>(value.Address()); }
};

/// Is compared by its hash.
template<class T>
class FlowFieldOf final : public TypedFlowField<T> {
public:
    using TypedFlowField<T>::TypedFlowField;

    void CheckMarkDirty(FlowChanges& changes) override {
        const std::uint32_t hash = FlowHash(this->Member());
        if (hash != storedHash || hasJustPulsed)
            changes.dirty.Add(this->ref);

        storedHash = hash;
        hasJustPulsed = false;
    }

    void ResetTrigger() override {
        if constexpr (isInstanceOf<T, Trigger>) {
            hasJustPulsed = this->Member().IsSet();
            this->Member().Clear();
        }
    }

private:
    std::uint32_t storedHash = 0;
    bool hasJustPulsed = false; ///< A second pulse right after the first has the same hash.
};

/// Listeners are never compared.
template<class... Args>
class FlowFieldOf<Event<Args...>> final : public TypedFlowField<Event<Args...>> {
public:
    using TypedFlowField<Event<Args...>>::TypedFlowField;

    void CheckMarkDirty(FlowChanges&) override {}
};

/// A group: its length says how many list items are shown, and each element is compared by itself.
template<class T>
class FlowFieldOf<std::vector<T>> final : public TypedFlowField<std::vector<T>> {
public:
    using TypedFlowField<std::vector<T>>::TypedFlowField;

    void CheckMarkDirty(FlowChanges& changes) override {
        const std::vector<T>& elements = this->Member();
        if (elements.size() != storedHashes.size()) {
            changes.groupCountDirty.Add(this->ref);
            storedHashes.assign(elements.size(), 0);
        }

        for (std::size_t i = 0; i < elements.size(); ++i) {
            const std::uint32_t hash = FlowHash<T>(elements[i]);
            if (std::exchange(storedHashes[i], hash) != hash)
                changes.dirty.Add(this->ref.IndexVariant(static_cast<int>(i)));
        }
    }

    std::optional<int> GroupCount() const override { return static_cast<int>(this->Member().size()); }

private:
    std::vector<std::uint32_t> storedHashes;
};

} // namespace Tolvex::Flow

/// In data, a request is the value that it holds from the start.
template<class T>
struct Engine::Codec<Tolvex::Services::DataFetchRequest<T>> {
    static void Read(const DataNode& node, Tolvex::Services::DataFetchRequest<T>& request,
                     DataReader& reader) {
        request = Tolvex::Services::DataFetchRequest<T>(ReadAs<T>(node, reader));
    }
};
