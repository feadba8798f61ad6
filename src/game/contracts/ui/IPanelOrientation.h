#pragma once

namespace Marovane {

/// Whatever knows which way the painting panel stands.
class IPanelOrientation {
public:
    virtual ~IPanelOrientation() = default;

    virtual bool IsVertical() const = 0;
};

} // namespace Marovane
