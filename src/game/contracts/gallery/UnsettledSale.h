#pragma once

#include "engine/base/LiveCount.h"

namespace Marovane {

/// Exists from a sale's payment until its painting has moved or its money has gone back. A save made in
/// between would hold both.
class UnsettledSale final : public LiveCount<UnsettledSale> {
public:
    UnsettledSale() = default;

    static bool IsAny() { return IsAnyAlive(); }
};

} // namespace Marovane
