#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/assets/Asset.h"

#include <memory>

namespace Marovane::InputManagement {

/// One way of marking the pointer. The ScreenCursor stack enables the one on top and no other.
class ICursor : public virtual Trackable {
public:
    virtual ~ICursor() = default;

    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

/// An authored kind of cursor.
template<std::derived_from<ICursor> T>
class CursorConfig : public Asset {
public:
    virtual std::unique_ptr<T> Create() const = 0;
};

} // namespace Marovane::InputManagement
