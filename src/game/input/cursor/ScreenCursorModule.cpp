/*
 * Names the module's fields for its type description and, when services are built, turns the two
 * flags into the default renderer at the bottom of the cursor stack. For a drawn cursor it also
 * adds a MoveCursorToPointer to place it.
 */
#include "game/input/cursor/ScreenCursorModule.h"

#include "engine/scene/data/TypeBuilder.h"
#include "game/input/cursor/MoveCursorToPointer.h"
#include "game/input/cursor/ScreenCursor.h"
#include "game/input/cursor/SystemCursors.h"

namespace Marovane::InputManagement {

void ScreenCursorModule::Describe(TypeBuilder<ScreenCursorModule>& type) {
    type.Field("useBuiltInCursor", &ScreenCursorModule::useBuiltInCursor);
    type.Field("useCustomCursor", &ScreenCursorModule::useCustomCursor);
    type.Field("customCursorTexture", &ScreenCursorModule::customCursorTexture);
    type.Field("customCursorSize", &ScreenCursorModule::customCursorSize);
    type.Field("renderMode", &ScreenCursorModule::renderMode);
}

void ScreenCursorModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    std::unique_ptr<ICursor> defaultRenderer;

    if (useBuiltInCursor) {
        defaultRenderer = std::make_unique<DefaultCursorRenderer>();
    } else if (useCustomCursor) {
        // The service's constructor only enables the drawn cursor, so the system pointer has to be
        // hidden here.
        DefaultCursorRenderer().Disable();

        auto cursor = std::make_unique<Cursor2D>(customCursorTexture, customCursorSize, renderMode);
        // Linked before the move below, which leaves `cursor` null; the Cursor2D itself stays at
        // the same address under its new owner.
        monitor.AddComponent<MoveCursorToPointer>().SetCursor(*cursor);
        defaultRenderer = std::move(cursor);
    }

    if (defaultRenderer)
        builder.Build<ScreenCursorService>(
            std::make_unique<ScreenCursorService>(monitor, std::move(defaultRenderer)));
}

} // namespace Marovane::InputManagement
