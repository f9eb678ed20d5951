#pragma once

#include "content/screens/menu/menu_screen.h"
#include "content/small_garage/small_garage.h"

namespace korvanta::content {

/// The menu's page of the three-car garage, which `opener` opens from the home page.
void buildSmallGaragePage(const MenuScreen& menu, const ui::Widget<ui::Button>& opener, const SmallGarage& workshop,
                          Ref<Object> backdrop, Ref<ui::Text> homeCoins);

} // namespace korvanta::content
