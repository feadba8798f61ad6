#pragma once

namespace Tolvex::Services {

/// Work that ends in a later frame. A routine awaits a shared_ptr to one; other code polls it.
class IServiceWait {
public:
    virtual ~IServiceWait() = default;

    virtual bool KeepWaiting() const = 0;
};

} // namespace Tolvex::Services
