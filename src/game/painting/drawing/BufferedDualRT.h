#pragma once

#include "engine/graphics/CommandBuffer.h"

#include <span>
#include <utility>

namespace Marovane::Painting {

/// A lasting texture and a buffer, taking turns as what a pass reads and what it writes.
template<class T>
struct Buffered {
    Buffered(T main, T buffer) : source(main), destination(std::move(buffer)), main(std::move(main)) {}

    void Flip() { std::swap(source, destination); }

    T source;
    T destination;
    const T main;
};

/// The colour and the fill-and-wetness map of a painting, each with a buffer, for passes that read the very
/// map that they change. Write to the destinations, then Flush.
struct BufferedDualRT {
    Buffered<TargetId> rgba;
    Buffered<TargetId> fw;

    void Flip() {
        rgba.Flip();
        fw.Flip();
    }

    /// Brings what was written within `areas` into the lasting maps, unless it went there in the first place.
    void Flush(CommandBuffer& commands, std::span<const PixelRect> areas) {
        if (rgba.destination == rgba.main)
            return;

        Flip();
        for (const Buffered<TargetId>* pair : {&rgba, &fw}) {
            for (const PixelRect& area : areas)
                commands.CopyTexture(pair->source, pair->destination, area);
        }
    }
};

} // namespace Marovane::Painting
