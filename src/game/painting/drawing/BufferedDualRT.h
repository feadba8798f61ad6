#pragma once

#include "game/painting/drawing/PaintUtil.h"
#include "game/painting/drawing/RegionBlitter.h"

namespace Marovane::Painting {

/// A pair of maps and a pair of temporary buffers, for a pass that reads the very maps that it changes.
/// The pass writes to the buffers, and Flush brings the result back.
class BufferedDualRT {
public:
    BufferedDualRT(CommandBuffer& commands, const PaintMaps& maps) : commands(commands), maps(maps) {
        commands.GetTemporary(buffers.rgba.temporary, maps.rgba->Description());
        commands.GetTemporary(buffers.fw.temporary, maps.fw->Description());
    }

    const MapTargets& Source() const { return maps; }
    const MapTargets& Destination() const { return buffers; }

    /// Copies the blitter's region into the maps, and gives the buffers back.
    void Flush(const RegionBlitter& blitter) {
        blitter.Copy(commands, buffers, maps);
        commands.ReleaseTemporary(buffers.rgba.temporary);
        commands.ReleaseTemporary(buffers.fw.temporary);
    }

private:
    CommandBuffer& commands;
    const MapTargets maps;
    const MapTargets buffers{PaintUtil::ShaderId_MainTex_RGBA_Buf, PaintUtil::ShaderId_MainTex_FW_Buf};
};

} // namespace Marovane::Painting
