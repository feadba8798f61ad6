#pragma once

#include "game/input/cursor/ICursor.h"

namespace Marovane::InputManagement {

/// The system's own pointer.
class DefaultCursorRenderer final : public ICursor {
public:
    void Enable() override;
    void Disable() override;
};

/// No pointer at all. It leaves the stack when it is destroyed.
class HiddenCursor final : public ICursor {
public:
    ~HiddenCursor() override;

    void Enable() override;
    void Disable() override;
};

} // namespace Marovane::InputManagement
