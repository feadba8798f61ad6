#pragma once

#include "engine/base/Global.h"

namespace Marovane {

/// Exists from a sale's payment until its painting has moved or its money has gone back. A save made in
/// between would hold both.
class UnsettledSale {
public:
    UnsettledSale() { ++Global<Tally>().count; }
    UnsettledSale(const UnsettledSale&) = delete;
    UnsettledSale& operator=(const UnsettledSale&) = delete;

    ~UnsettledSale() {
        if (Tally* tally = FindGlobal<Tally>())
            --tally->count;
    }

    static bool IsAny() { return Global<Tally>().count > 0; }

private:
    struct Tally {
        int count = 0;
    };
};

} // namespace Marovane
