#pragma once

namespace Tolvex::Services {

/// The platform-facing object through which a service does its work.
class IProvider {
public:
    virtual ~IProvider() = default;

    /// Whether it can serve at all; calls answer Disabled while it cannot.
    virtual bool IsServiceEnabled() const = 0;

    /// Whether it can serve right now; calls answer AccessDenied while it cannot.
    virtual bool CanPerformRequests() const = 0;
};

} // namespace Tolvex::Services
