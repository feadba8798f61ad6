#pragma once

#include "game/menus/shop/ShopMenu.h"

namespace Marovane::Menus {

/// The state that lists one page's stock and sells it. Both arguments must outlive it.
FSMStatePtr CreateShopPageState(ShopMenuStateData& shop, const ShopMenuPage& page);

} // namespace Marovane::Menus
