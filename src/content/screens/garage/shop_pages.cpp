// The garage's shop pages: paint, parts, flags, tuning and the livery painter. Each opens over the garage with its own
// view of the car, and every change shows on the car at once.
#include "content/screens/garage/shop_pages.h"

#include "content/garage/car_parts.h"
#include "content/models/cars/fleet.h"
#include "content/palette.h"
#include "content/screens/garage/shop_kit.h"
#include "content/sounds/menu_sounds.h"
#include "garage/car_selection.h"
#include "garage/paint_shop.h"
#include "garage/parts_shop.h"
#include "garage/wheel_tuning.h"

namespace korvanta::content {

using garage::Car_Parts_customization;
using garage::car_selection;
using garage::detailtunecar;
using garage::Paint_controller;
using garage::Texture_Controller;
using namespace shops;

// Adds the four shops to the garage's own object, then builds the pages on them. The shops come
// first because the page builders take them by reference: the parts shop also goes to the paint
// and flags pages, and the livery page shares the paint shop. `garage.NotMoney` is read during
// this call, so it must be set beforehand.
void buildShopPages(const ShopFrame& f) {
    car_selection& garage = f.showroom.garage;
    Object& holder = garage.object();

    auto& paint = holder.addWith<Paint_controller>([&](Paint_controller& shop) {
        shop.MenuManager = f.menu.manager;
        shop.ausource = holder.get<AudioSource>();
        shop.paintclip = sounds::click();
        shop.buyclip = sounds::coins();
        shop.NotMoney = garage.NotMoney;
        for (int i = 0; i < swatchCount; ++i) {
            Paint_controller::Vehicle_color_settings entry{.price = 0, .Bought = i < Paint_controller::freeSwatches};
            // The list goes by swatch, but its first `garageCars` entries also hold the factory
            // paint of the car with the same index, with a paler and a darker variant. The paler
            // one goes 35% of the way to white: a channel of 0.2 becomes 0.2 + 0.35 * 0.8 = 0.48.
            if (i < garageCars) {
                const Color factory = fleetSpec(i).paint;
                entry.color_car1 = {factory, lerp(factory, colors::white, 0.35f), factory.shaded(0.6f)};
            }
            shop.vehicle_color_instance.push_back(entry);
        }
        for (const Color& colour : palette::paints) shop.car_colors.push_back(colour);
    });
    auto& flags = holder.addWith<Texture_Controller>([&](Texture_Controller& shop) {
        shop.MenuManager = f.menu.manager;
        shop.NotMoney = garage.NotMoney;
        for (int i = 0; i < carParts::flagCount; ++i)
            shop.vehicle_texture_instance.push_back({.price = 0, .flagBought = i < Texture_Controller::freeFlags});
    });
    auto& parts = holder.addWith<Car_Parts_customization>([&](Car_Parts_customization& shop) {
        shop.ausource = holder.get<AudioSource>();
        shop.nextclip = sounds::click();
        for (int i = 0; i < garageCars; ++i)
            shop.carparets_instance.push_back(
                {.Wheels_material_array = carParts::tyres(), .rims_material_list = carParts::rims()});
    });
    auto& tuning = holder.add<detailtunecar>();

    paintPage(f, paint, parts);
    partsPage(f, parts);
    flagsPage(f, flags, parts);
    // Still empty here; it is handed to `tuningPage`, so the garage can take it as its button only
    // after that call.
    Ref<Object> tuningOpener;
    tuningPage(f, tuning, tuningOpener);
    garage.detail_tuning_btn = tuningOpener;
    liveryPage(f, paint);
}

} // namespace korvanta::content
