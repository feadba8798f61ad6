#pragma once

#include "framework/services/ServiceBase.h"
#include "framework/services/StaticServiceAccessor.h"
#include "game/input/cursor/ICursor.h"

#include <memory>
#include <vector>

namespace Marovane::InputManagement {

/// A stack of cursors, of which the top one is shown. It owns only the default at the bottom.
class ScreenCursorService final : public ServiceBase {
public:
    ScreenCursorService(IServiceMonitor& serviceMonitor, std::unique_ptr<ICursor> defaultRenderer);

    void Push(ICursor& renderer);

    /// Removes its topmost entry, wherever that lies. The default stays.
    void Pop(ICursor& renderer);

private:
    ICursor& Top();

    std::unique_ptr<ICursor> defaultRenderer;
    std::vector<Handle<ICursor>> pushed;
};

/// Does nothing when start-up built no service.
struct ScreenCursor : StaticServiceAccessor<ScreenCursorService> {
    static void Push(ICursor& cursor) { Forward(&ScreenCursorService::Push, cursor); }
    static void Pop(ICursor& cursor) { Forward(&ScreenCursorService::Pop, cursor); }
};

} // namespace Marovane::InputManagement
