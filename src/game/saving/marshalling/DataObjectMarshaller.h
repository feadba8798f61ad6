#pragma once

#include "game/saving/marshalling/DataObject.h"

namespace Marovane::Saving {

/// Hands all ten overloads of Marshal to one member template, `Derived::Transfer`.
template<typename Derived>
class TypedMarshaller : public IDataObjectMarshaller {
public:
    void Marshal(bool& value) final { Self().Transfer(value); }
    void Marshal(std::uint8_t& value) final { Self().Transfer(value); }
    void Marshal(std::uint32_t& value) final { Self().Transfer(value); }
    void Marshal(std::int32_t& value) final { Self().Transfer(value); }
    void Marshal(std::uint64_t& value) final { Self().Transfer(value); }
    void Marshal(std::int64_t& value) final { Self().Transfer(value); }
    void Marshal(float& value) final { Self().Transfer(value); }
    void Marshal(double& value) final { Self().Transfer(value); }
    void Marshal(char16_t& value) final { Self().Transfer(value); }
    void Marshal(std::string& value) final { Self().Transfer(value); }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

/// Fills a tree, which must outlive it.
class DataObjectWriter final : public TypedMarshaller<DataObjectWriter> {
public:
    explicit DataObjectWriter(DataObject& dataObject) : dataObject(dataObject) {}

    /// The tree of everything that the object marshals.
    static DataObject Capture(const MarshalObject& object);

    int Version() const override { return 0; }
    ObjectDescriptor Info() const override { return {}; }
    bool IsRead() const override { return false; }
    bool BlockHasData() const override { return !entered.empty() && !entered.back()->data.empty(); }

    void EnterBlock(std::string_view label) override;
    void ExitBlock() override;

    /// Appends to the current block.
    void Write(DataEntry entry);

private:
    friend TypedMarshaller;

    template<typename T>
    void Transfer(const T& value) {
        Write({DataEntry::Value(std::in_place_type<T>, value)});
    }

    DataObject& dataObject;
    std::vector<DataBlock*> entered;
};

/// Reads a tree, which must outlive it.
class DataObjectReader final : public TypedMarshaller<DataObjectReader> {
public:
    DataObjectReader(const DataObject& dataObject, int version) : dataObject(dataObject), version(version) {}

    int Version() const override { return version; }
    ObjectDescriptor Info() const override { return dataObject.info; }
    bool IsRead() const override { return true; }
    bool BlockHasData() const override { return !entered.empty() && !entered.back().block->data.empty(); }

    void EnterBlock(std::string_view label) override;
    void ExitBlock() override;

    /// Only inside a block.
    const DataBlock& CurrentBlock() const { return *entered.back().block; }

private:
    friend TypedMarshaller;

    struct Cursor {
        const DataBlock* block = nullptr;
        std::size_t next = 0;
    };

    template<typename T>
    void Transfer(T& value) {
        if (const DataEntry* entry = TakeEntry())
            value = entry->As<T>();
    }

    /// Null when the current block has no value left.
    const DataEntry* TakeEntry();

    const DataObject& dataObject;
    int version;
    std::vector<Cursor> entered;
};

/// Runs the read path of an object that the save does not hold: every value stays as it is.
class ReadEmptyDataObjectMarshaller final : public TypedMarshaller<ReadEmptyDataObjectMarshaller> {
public:
    ReadEmptyDataObjectMarshaller(ObjectDescriptor info, int version) : info(info), version(version) {}

    int Version() const override { return version; }
    ObjectDescriptor Info() const override { return info; }
    bool IsRead() const override { return true; }
    bool BlockHasData() const override { return false; }

    void EnterBlock(std::string_view) override {}
    void ExitBlock() override {}

private:
    friend TypedMarshaller;

    void Transfer(auto&) {}

    ObjectDescriptor info;
    int version;
};

} // namespace Marovane::Saving
