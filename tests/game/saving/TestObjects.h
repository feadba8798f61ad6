/*
 * Gives the save tests two objects to store: one whose structured part is a callable supplied by
 * the test, and one that carries a value comparable with ==. Both keep structured fields in
 * Marshal and loose bytes in the two MarshalRaw overloads, one for writing and one for reading.
 */
#pragma once

#include "game/contracts/saving/IMarshalable.h"
#include "game/contracts/saving/MarshalField.h"
#include "game/saving/Marshallable.h"
#include "game/saving/SaveBytes.h"

#include <functional>

namespace Marovane::Saving {

/// A saved object that does whatever the test says.
struct Scripted final : IMarshalable {
    using Step = std::function<void(IDataObjectMarshaller&)>;

    explicit Scripted(Step step = {}, SaveBytes raw = {}) : step(std::move(step)), raw(std::move(raw)) {}

    void Marshal(IDataObjectMarshaller& marshal) override {
        if (step)
            step(marshal);
    }

    void MarshalRaw(ByteWriter& writer) override { writer.WriteBytes(raw); }

    /// Reads as many bytes as it holds already, whatever the record has.
    void MarshalRaw(ByteReader& reader) override {
        // The size of raw before the call sets how many bytes are asked for, so a reading object
        // must be given a raw of the wanted length first.
        std::ranges::copy(reader.ReadBytes(raw.size()), raw.begin());
    }

    Step step;
    SaveBytes raw;
};

/// A small career, with something of everything that a save holds.
struct Career {
    /// Careers of different numbers differ in every value.
    static Career Numbered(std::uint8_t number) {
        // Number 2 gives "Lake at dusk 2", 200 money, two easels at (2, 2, 2) and 22 bytes of
        // value 2. Number 0 has no easels but still 20 bytes.
        return {fmt::format("Lake at dusk {}", number), 100 * number, std::vector(number, Vec3(number)),
                SaveBytes(20 + number, number)};
    }

    bool operator==(const Career&) const = default;

    std::string title;
    int money = 0;
    std::vector<Vec3> easels;
    SaveBytes strokes;
};

struct SavedCareer final : MarshallableObject {
    explicit SavedCareer(Career career = {}, ObjectDescriptor descriptor = {5, 100})
        : MarshallableObject(descriptor), career(std::move(career)) {}

    void Marshal(IDataObjectMarshaller& marshal) override {
        MarshalField(marshal, "title", career.title);
        MarshalField(marshal, "money", career.money);

        marshal.EnterBlock("easels");
        // The length goes ahead of the elements because the loop below runs to the size of the
        // vector.
        MarshalArrayLength(marshal, career.easels);
        for (std::size_t index = 0; index < career.easels.size(); ++index) {
            EnterBlock(marshal, index);
            MarshalField(marshal, "position", career.easels[index]);
            marshal.ExitBlock();
        }
        marshal.ExitBlock();
    }

    void MarshalRaw(ByteWriter& writer) override { writer.WriteBytes(career.strokes); }

    void MarshalRaw(ByteReader& reader) override {
        // Takes all that is left, so the bytes need no stored length, and nothing may follow them
        // in the same reader.
        const auto strokes = reader.ReadBytes(reader.Remaining());
        career.strokes.assign(strokes.begin(), strokes.end());
    }

    Career career;
};

} // namespace Marovane::Saving
