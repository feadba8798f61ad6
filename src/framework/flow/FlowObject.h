#pragma once

#include "framework/flow/fields/FlowField.h"

/// Declares a member of a FlowObject that bindings can reach by its name, with an optional start value:
///
///     bool FLOW_FIELD(isShowing);
///     int FLOW_FIELD(page, 1);
#define FLOW_FIELD(name, ...)                                                                                \
    name{__VA_ARGS__};                                                                                       \
    [[no_unique_address]] Listing name##Listing {                                                            \
        *this, #name, name, ::Tolvex::Flow::WriteBack::Allowed                                               \
    }

/// The same, for a value or a list of values that bindings may not write back.
#define FLOW_READ_ONLY_FIELD(name, ...)                                                                      \
    name{__VA_ARGS__};                                                                                       \
    [[no_unique_address]] Listing name##Listing {                                                            \
        *this, #name, name, ::Tolvex::Flow::WriteBack::Refused                                               \
    }

namespace Tolvex::Flow {

/// A binding asked for a field that the screen does not have, or not of that type, or not for writing.
class FieldNotFoundError : public std::invalid_argument {
public:
    explicit FieldNotFoundError(std::string_view name)
        : std::invalid_argument(fmt::format("Field Not Found: {}", name)) {}
};

/// The base of a screen's data. The owner sees plain members; to the bindings it is a view-model, which finds
/// fields by name and tells which have changed. docs/screens.md lists the kinds of field.
///
/// Access by name takes the exact type, and throws FieldNotFoundError, or std::out_of_range for an index.
class FlowObject {
public:
    FlowObject() = default;
    FlowObject(const FlowObject&) = delete;
    FlowObject& operator=(const FlowObject&) = delete;
    virtual ~FlowObject() = default;

    /// Adds to Changes() whatever hashes otherwise than at the last check. Before the first, all hashes are
    /// 0.
    void CheckMarkDirty();
    FlowChanges& Changes() { return flowChanges; }
    void ResetTriggers();

    /// The length of a list. Throws std::invalid_argument for any other field, unless the screen has none.
    virtual int GroupCount(const FieldRef& field) const;

    /// Throws unless there is a field of that name.
    void RequireField(std::string_view name) const { FieldNamed(name); }

    /// Null for a field of another type.
    template<class T>
    T* FieldAs(std::string_view name) const {
        return FieldNamed(name).value.As<T>();
    }

    template<class T>
    T& GetFieldData(std::string_view name) const {
        T* member = FieldAs<T>(name);
        if (!member)
            throw FieldNotFoundError(name);
        return *member;
    }

    template<class T>
    T GetFieldData(std::string_view name, int index) const {
        if constexpr (!std::same_as<T, bool>) {
            if (const auto* list = FieldAs<SharedArray<T>>(name))
                return list->at(index);
        }
        return GetFieldData<std::vector<T>>(name).at(index);
    }

    /// A field of any type, or an element of it, as a label would show it.
    FormatArgument GetFieldText(std::string_view name, std::optional<int> index = {}) const;

    template<class T>
    void EmitData(std::string_view name, T value) {
        RequireWritable(name, WritableFlowValue<T>);
        GetFieldData<T>(name) = std::move(value);
    }

    template<class T>
    void EmitData(std::string_view name, int index, T value) {
        RequireWritable(name, WritableFlowValue<T>);
        GetFieldData<std::vector<T>>(name).at(index) = std::move(value);
    }

    /// A template may author start values, as a map by the fields' names.
    void Read(const DataNode& node, DataReader& reader);
    void CopyFrom(const FlowObject& original, const CloneMap& clones);

protected:
    /// Enters a member into the list as the object is constructed. For FLOW_FIELD.
    struct Listing {
        template<class T>
        Listing(FlowObject& object, std::string_view name, T& member, WriteBack writeBack) {
            object.flowFields.push_back(std::make_unique<FlowFieldOf<T>>(name, member, writeBack));
        }
    };

private:
    FlowField* FindField(std::string_view name) const;
    FlowField& FieldNamed(std::string_view name) const;
    void RequireWritable(std::string_view name, bool isWritableType) const;

    std::vector<std::unique_ptr<FlowField>> flowFields;
    FlowChanges flowChanges;
};

} // namespace Tolvex::Flow
