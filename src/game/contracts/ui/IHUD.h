/*
 * Declares the calls that show and hide the money display, with a default whose calls do nothing.
 */
#pragma once

#include "game/core/injection/Alias.h"

namespace Marovane {

class IHUD {
public:
    virtual ~IHUD() = default;

    virtual void ShowMoney() = 0;
    virtual void HideMoney() = 0;
};

class DefaultHUD : public IHUD {
public:
    void ShowMoney() override {}
    void HideMoney() override {}
};

using HUDAlias = ForwardingAlias<IHUD, DefaultHUD>;

} // namespace Marovane
