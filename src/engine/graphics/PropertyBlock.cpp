/*
 * Interns property names as small numbers and keeps each block's values in a flat list of id and
 * value, searched from the front. The setters go through Slot, which finds or appends the one
 * entry for an id, and the typed getters go through Find and fall back to zero or none. Changes to
 * the list first take a new version from a counter shared by all blocks, which lets a holder
 * notice them without comparing values.
 */
#include "engine/graphics/PropertyBlock.h"

#include <atomic>
#include <deque>
#include <unordered_map>

namespace Engine {
namespace {

// The map's keys are views into the strings of `names`. A deque leaves its elements in place when
// it grows at the end; a vector would move them and leave the keys dangling.
struct NameTable {
    std::deque<std::string> names{""};
    std::unordered_map<std::string_view, std::uint32_t> indices{{"", 0}};
};

NameTable& Names() {
    static NameTable table;
    return table;
}

template<class T>
T ValueOr(const PropertyValue* value, T fallback) {
    // get_if answers null both for a null pointer and for a value of another kind, so an unset
    // property needs no check of its own.
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    NameTable& table = Names();
    if (const auto found = table.indices.find(name); found != table.indices.end()) {
        index = found->second;
        return;
    }

    // The size before the append is the new name's index: with one name in the table, the next
    // gets 1.
    index = static_cast<std::uint32_t>(table.names.size());
    table.indices.emplace(table.names.emplace_back(name), index);
}

const std::string& PropertyId::Name() const {
    return Names().names[index];
}

PropertyValue& PropertyBlock::Slot(PropertyId id) {
    MarkWritten();
    for (Entry& entry : entries) {
        if (entry.id == id)
            return entry.value;
    }
    // The reference holds only until another entry is added or removed, as the vector may then
    // move its values.
    return entries.emplace_back(Entry{id, {}}).value;
}

void PropertyBlock::Set(PropertyId id, PropertyValue value) {
    Slot(id) = std::move(value);
}

void PropertyBlock::SetVectorArray(PropertyId id, std::span<const Vec4> values) {
    PropertyValue& slot = Slot(id);
    // A slot that already holds an array keeps its vector, so setting as many values again need
    // not allocate.
    if (!std::holds_alternative<std::vector<Vec4>>(slot))
        slot.emplace<std::vector<Vec4>>();
    std::get<std::vector<Vec4>>(slot).assign(values.begin(), values.end());
}

const PropertyValue* PropertyBlock::Find(PropertyId id) const {
    for (const Entry& entry : entries) {
        if (entry.id == id)
            return &entry.value;
    }
    return nullptr;
}

float PropertyBlock::GetFloat(PropertyId id) const {
    return ValueOr(Find(id), 0.0f);
}

int PropertyBlock::GetInt(PropertyId id) const {
    return ValueOr(Find(id), 0);
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    return ValueOr(Find(id), Vec4(0));
}

Color PropertyBlock::GetColor(PropertyId id) const {
    return ValueOr(Find(id), Color{0, 0, 0, 0});
}

Mat4 PropertyBlock::GetMatrix(PropertyId id) const {
    return ValueOr(Find(id), Mat4(0));
}

Ref<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    return ValueOr(Find(id), Ref<Texture>());
}

bool PropertyBlock::HasTexture(PropertyId id) const {
    return std::get_if<Ref<Texture>>(Find(id)) != nullptr;
}

void PropertyBlock::Merge(const PropertyBlock& other) {
    for (const Entry& entry : other.entries)
        Set(entry.id, entry.value);
}

void PropertyBlock::MarkWritten() {
    // Shared by every block, so that a copy that is written never comes back to a number that its original had.
    static std::atomic<std::uint64_t> writes = 0;
    // fetch_add gives the count before the addition, so the first write gets 1 and 0 is left to
    // blocks never written.
    version = writes.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool PropertyBlock::HoldsTheSame(const PropertyBlock& other) const {
    if (entries.size() != other.entries.size())
        return false;
    // A copy has its values in the same order, so each is usually found at once.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const PropertyValue* value =
            other.entries[i].id == entry.id ? &other.entries[i].value : other.Find(entry.id);
        // Slot keeps ids unique, so with equal sizes it is enough to look from this side only.
        if (!value || *value != entry.value)
            return false;
    }
    return true;
}

void PropertyBlock::Clear() {
    MarkWritten();
    entries.clear();
}

void PropertyBlock::Remove(PropertyId id) {
    MarkWritten();
    std::erase_if(entries, [&](const Entry& entry) { return entry.id == id; });
}

void PropertyBlock::RemoveTexture(const Texture& texture) {
    MarkWritten();
    // The whole entry goes, under whichever name it is held, since one left with no texture would
    // still count for HasTexture.
    std::erase_if(entries, [&](const Entry& entry) {
        const auto* held = std::get_if<Ref<Texture>>(&entry.value);
        return held && held->get() == &texture;
    });
}

} // namespace Engine
