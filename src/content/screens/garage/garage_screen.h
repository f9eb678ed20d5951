#pragma once

#include "content/garage/showroom.h"
#include "content/screens/menu/menu_screen.h"

namespace korvanta::content {

/// The garage page of the menu: the car on the stand with its name and price, the ways to buy, unlock and choose it,
/// the camera's views and the plate editor. `opener` leads there from the home page, whose `backdrop` hides meanwhile
/// and whose `homeCoins` show what is left on the way back.
void buildGaragePage(const MenuScreen& menu, const ui::Widget<ui::Button>& opener, const Showroom& showroom,
                     Ref<Object> backdrop, Ref<ui::Text> homeCoins);

} // namespace korvanta::content
