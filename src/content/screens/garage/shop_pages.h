#pragma once

#include "content/garage/showroom.h"
#include "content/screens/menu/menu_screen.h"

namespace korvanta::content {

/// What a shop page of the garage opens over: the garage's page, and its own controls that the shop hides.
struct ShopFrame {
    const MenuScreen& menu;
    const Showroom& showroom;
    ui::Widget<ui::Element> garagePage;
    List<Ref<Object>> standControls;
    ui::Widget<ui::Layout> shopButtons; ///< Where each page's opener goes.
};

/// The paint, parts, flag, tuning and livery pages, with the shops behind them.
void buildShopPages(const ShopFrame& frame);

} // namespace korvanta::content
